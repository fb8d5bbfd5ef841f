#pragma once

#include "SeparationStandIn.h"

#include <QJsonObject>

namespace DenoiseTest {

// The stand-in processing server for one test (with a guest token and the
// server's address exported), and its noise-reduction control endpoint.
class DenoiseStandIn : public SeparationTest::SeparationStandIn
{
public:
    // {"clear", "running", "progress", "uploadReplies", "statusReplies"}; the
    // job counters in reply.
    QJsonObject control(const QJsonObject &request) const;
};

} // namespace DenoiseTest
