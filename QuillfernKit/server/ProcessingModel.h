#pragma once

#include "JsonReader.h"

#include <QString>

namespace QuillfernKit {

// What the server says of the model that processed a job, in every kind of
// job's record; a kind's own model record adds its members.
struct ProcessingModel
{
    qint64 id = 0;
    QString title;
    QString short_description;
    bool is_beta = false;

protected:
    void read(JsonReader &reader);
};

} // namespace QuillfernKit
