#pragma once

#include <QString>

namespace QuillfernKit {

// The program's diagnostics: plain lines on standard output. Callers never
// pass a token, a secret or a header value in the text.
class ConsoleLog
{
public:
    static void line(const QString &text);
};

} // namespace QuillfernKit
