#pragma once

#include <QString>

namespace TarnwickPlatform {

// Google profile pictures take their size as a suffix of the address
// ("...=s96-c"); this asks for a square of the given dimension instead.
class GoogleProfileImage
{
public:
    static QString withDimension(const QString &pictureUrl, int dimension);
};

} // namespace TarnwickPlatform
