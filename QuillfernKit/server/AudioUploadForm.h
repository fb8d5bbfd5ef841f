#pragma once

#include "AudioUploadModel.h"

#include <QString>

class QHttpMultiPart;

namespace QuillfernKit {

// Writes an AudioUploadModel as the multipart upload form. The file part
// reads the file from disk while the request is sent, so even a large file
// never sits in memory.
class AudioUploadForm
{
public:
    // The separation upload sends the bundle identifier, the noise-reduction
    // upload does not.
    enum class BundleField { Include, Omit };

    // A new form without parent (give it the reply as parent once sent), or
    // nullptr with *error set when the file cannot be opened.
    static QHttpMultiPart *build(const AudioUploadModel &model, BundleField bundleField,
                                 QString *error = nullptr);

    // Header values made from the user's file: quotes, backslashes and control
    // characters removed from the name; a format outside [a-z0-9]{1,8} sent as
    // plain bytes rather than as an audio type.
    static QByteArray safeFileName(const QString &name);
    static QByteArray contentType(const QString &format);
};

} // namespace QuillfernKit
