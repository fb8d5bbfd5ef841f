#include "ProfileDelegateRecorder.h"

namespace TarnwickTest {

void ProfileDelegateRecorder::record(const QString &call)
{
    m_calls.append(call);
    Q_EMIT callsChanged();
}

} // namespace TarnwickTest
