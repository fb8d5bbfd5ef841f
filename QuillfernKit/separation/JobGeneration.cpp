#include "JobGeneration.h"

namespace QuillfernKit {

JobGeneration::JobGeneration(QObject *context) : m_context(context) {}

JobGeneration::~JobGeneration()
{
    advance();
}

void JobGeneration::advance()
{
    ++*m_value;
}

std::function<bool()> JobGeneration::guard() const
{
    return [value = m_value, armed = m_value->load()] { return value->load() == armed; };
}

void JobGeneration::post(std::function<void()> function) const
{
    QMetaObject::invokeMethod(
        m_context,
        [current = guard(), function = std::move(function)] {
            if (current()) {
                function();
            }
        },
        Qt::QueuedConnection);
}

} // namespace QuillfernKit
