#pragma once

namespace QuillfernKit {

// Listener of a running mix: its percentage, 0 to 100.
class ProgressProtocol
{
public:
    virtual ~ProgressProtocol() = default;
    virtual void progressDidUpdate(double progress) = 0;
};

} // namespace QuillfernKit
