#include "ErrorType.h"

#include <utility>

namespace QuillfernKit {

namespace {

QString fixedDescription(ErrorType::Case kind)
{
    using C = ErrorType::Case;
    switch (kind) {
    case C::error:
        return QStringLiteral("Error!");
    case C::initializationFailed:
        return QStringLiteral("Initialization Error!");
    case C::noAudioStreamFound:
    case C::noAudioTrackFound:
        return QStringLiteral("No Audio Found");
    case C::processCanceledByUser:
    case C::canceledByUser:
        return QStringLiteral("Operation Canceled by User!");
    case C::unsupportedOrInvalidFile:
        return QStringLiteral("Unsupported or Invalid file.");
    case C::unableToProcessFile:
        return QStringLiteral("Unable to proceed");
    case C::authTokenNotFound:
        return QStringLiteral("Authentication Token not found. Sign in to continue");
    case C::URLNotInitialized:
        return QStringLiteral("URL not initialized");
    case C::dataNotFound:
        return QStringLiteral("Data not found");
    case C::processFailedTryAgain:
        return QStringLiteral("Processing failed, please try again.");
    case C::noInternetConnection:
        return QStringLiteral("No Internet Connection!");
    case C::lowStorage:
    case C::noStorageLeft:
        return QStringLiteral("Low Disk Space!");
    case C::invalidFileFormat:
        return QStringLiteral("Invalid File Format!");
    case C::fileMayBeCorrupted:
        return QStringLiteral("Corrupted File!");
    case C::noResponseFromServer:
        return QStringLiteral("No response from server!");
    default:
        return {};
    }
}

} // namespace

ErrorType::ErrorType(Case kind) : m_kind(kind) {}

ErrorType::ErrorType(Case kind, QString text, QString title, QStringList command, QString message)
    : m_kind(kind), m_text(std::move(text)), m_title(std::move(title)),
      m_command(std::move(command)), m_message(std::move(message))
{
}

ErrorType ErrorType::objectNotFound(const QString &objectName)
{
    return ErrorType(Case::objectNotFound, objectName, {}, {}, {});
}

ErrorType ErrorType::anyError(const QString &description)
{
    return ErrorType(Case::anyError, description, {}, {}, {});
}

ErrorType ErrorType::noResponseFromServer(const QString &responseDescription)
{
    return ErrorType(Case::noResponseFromServer, responseDescription, {}, {}, {});
}

ErrorType ErrorType::notFound(const QString &name)
{
    return ErrorType(Case::notFound, name, {}, {}, {});
}

ErrorType ErrorType::notFoundOrInvalid(const QString &name)
{
    return ErrorType(Case::notFoundOrInvalid, name, {}, {}, {});
}

ErrorType ErrorType::ffmepgError(const QString &title, const QStringList &command,
                                 const QString &message)
{
    return ErrorType(Case::ffmepgError, {}, title, command, message);
}

ErrorType ErrorType::error(const QString &title, const QString &message)
{
    return ErrorType(Case::error, {}, title, {}, message);
}

QString ErrorType::errorDescription() const
{
    switch (m_kind) {
    case Case::objectNotFound:
        return QStringLiteral("Object ") + m_text + QStringLiteral(" not found");
    case Case::anyError:
        return m_text;
    case Case::notFound:
        return m_text.isEmpty() ? QStringLiteral("Not Found")
                                : m_text + QStringLiteral(" not found");
    case Case::notFoundOrInvalid:
        return m_text.isEmpty() ? QStringLiteral("Not Found or invalid")
                                : m_text + QStringLiteral(" not found or invalid");
    case Case::ffmepgError:
        return QStringLiteral("Error! : ") + m_title;
    default:
        return fixedDescription(m_kind);
    }
}

} // namespace QuillfernKit
