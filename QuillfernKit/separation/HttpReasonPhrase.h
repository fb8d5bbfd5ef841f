#pragma once

#include <QString>

namespace QuillfernKit {

// The standard reason phrase of an HTTP status (HTTP/2 replies carry none).
class HttpReasonPhrase
{
public:
    static QString of(int status);
};

} // namespace QuillfernKit
