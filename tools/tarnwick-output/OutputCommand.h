#pragma once

#include <QStringList>

#include <cstdio>

namespace TarnwickTools {

// "list [DIR]": the rows of the Output tab, newest first, one per line as
// name TAB play time TAB size. "thumbnail FILE OUT.png": the card's picture.
class OutputCommand
{
public:
    // The arguments after the program name; returns the exit status.
    static int run(const QStringList &arguments, std::FILE *out, std::FILE *err);

private:
    static int list(const QStringList &arguments, std::FILE *out, std::FILE *err);
    static int thumbnail(const QString &file, const QString &target, std::FILE *err);
};

} // namespace TarnwickTools
