#pragma once

#include <QUrl>

namespace iOS_MediaPicker {

// Which redirects a download follows: to http or https only, and never from
// https down to plain http.
class RedirectRule
{
public:
    static constexpr int maximumRedirects = 10;

    static bool allows(const QUrl &from, const QUrl &to);
};

} // namespace iOS_MediaPicker
