#include "probe/FileInfoFetcher.h"

#include "arguments/PathArgument.h"

ArgumentList FileInfoFetcher::getFileInfoFetchCommand(const std::string &path) const
{
    return {"-v",
            "error",
            "-show_format",
            "-show_streams",
            "-print_format",
            "json",
            PathArgument::of(path)};
}

ArgumentList FileInfoFetcher::getFileInfoFetchCommandForNilData(const std::string &path) const
{
    return {"-i", PathArgument::of(path), "-c", "copy", "-f", "null", "/dev/null"};
}
