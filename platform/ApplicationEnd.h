#pragma once

class QObject;

namespace TarnwickPlatform {

// Deletes the program's long-lived objects as the application object begins
// to go, while it still stands. Deleted among its children instead, an
// object's network manager may still have its HTTP thread deliver an event
// to an application that is gone, which crashes the program as it ends.
class ApplicationEnd
{
public:
    // The object is deleted then, the last one given first. It must have no
    // parent; one deleted before then is skipped.
    static void deleteThere(QObject *object);

private:
    static void deleteAll();
};

} // namespace TarnwickPlatform
