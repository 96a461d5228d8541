// What the proxy store does once the engine answers after a start.
#include "DataManager/Proxy/ProxyManager.h"

#include "Interface/InterfaceRecv.h"
#include "PublicModule/HttpCurl/InterfaceBase/UiCodes.h"

#include <QTimer>

// The engine forgets its bindings when it restarts, so every bound port is announced again.
void ProxyManager::initStartSuccess(int)
{
    m_resend = ResendRound{QDeadlineTimer(m_nResendBoundMs), {}, {}};
    for (const Port* pPort : qAsConst(m_hashPort)) {
        if (pPort->getUsed() && !pPort->getSession().isEmpty() &&
            resendPort(pPort->getSession(), pPort->getPort()))
            m_resend.pending.insert(pPort->getPort());
    }
    emit signal_InitApiUrl(0);
}

void ProxyManager::setResendTiming(int nPauseMs, int nBoundMs)
{
    m_nResendPauseMs = nPauseMs;
    m_nResendBoundMs = nBoundMs;
}

bool ProxyManager::resendPort(const QString& qstrKey, const QString& qstrPort)
{
    InterfaceRecv* pRecv = InterfaceRecv::GetInstance();
    return pRecv && pRecv->pushSetUsedPortSession(qstrKey, qstrPort, Proxy_Today);
}

bool ProxyManager::carries(const QString& qstrPort, const QString& qstrKey) const
{
    const Port* pPort = m_hashPort.value(qstrPort);
    return pPort && pPort->getUsed() && pPort->getSession() == qstrKey;
}

// A port the user freed or bound to another exit meanwhile is no longer the round's to
// announce, to let go or to tell of. The bound is the latest start's.
void ProxyManager::resendAnswered(const QString& qstrKey, const QString& qstrPort, bool bRefused,
                                  const QString& qstrReason)
{
    if (bRefused && carries(qstrPort, qstrKey)) {
        if (!m_resend.deadline.hasExpired()) {
            QTimer::singleShot(m_nResendPauseMs, this,
                               [this, qstrKey, qstrPort] { retryResend(qstrKey, qstrPort); });
            return;
        }
        releasePortBind(qstrPort, 0);
        // The round's ports go at about the same time: each notice names all gone so far.
        m_resend.unserved << tr("Port %1 could not be served: %2").arg(qstrPort, qstrReason);
        sendUi(kUiBindFailed, m_resend.unserved.join(QLatin1Char('\n')), Proxy_Today);
    }
    m_resend.pending.remove(qstrPort);
}

void ProxyManager::retryResend(const QString& qstrKey, const QString& qstrPort)
{
    if (!carries(qstrPort, qstrKey) || !resendPort(qstrKey, qstrPort))
        m_resend.pending.remove(qstrPort);
}
