#pragma once

#include <QString>

namespace QuillfernKit {

// Where the media engine's setting errors reach the screen.
class UserInterfaceUpdateProtocol
{
public:
    virtual ~UserInterfaceUpdateProtocol() = default;
    virtual void showError(const QString &title, const QString &message) = 0;
};

} // namespace QuillfernKit
