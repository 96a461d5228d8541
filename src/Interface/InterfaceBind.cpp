// Binding exits to local ports: today reuse or purchase, the balance and 24-hour checks,
// the engine's "/api/set_port_session" and the answers to them.
#include "DataManager/Proxy/ProxyManager.h"
#include "Interface/GlobleParam.h"
#include "Interface/InterfaceRecv.h"
#include "PublicModule/HttpCurl/InterfaceBase/UiCodes.h"

#include <QDateTime>
#include <QJsonObject>

#include <limits>

namespace {

// The window isBoughtWithinDay allows: a purchase exactly 86400 seconds old still counts as
// today's, and one a second older does not.
constexpr std::uint32_t kDaySeconds = 86400;
// Values of a row's getIpTimeType(); checkUseEnableByIpType matches this rotating value as the
// literal 1, so the two must change together.
constexpr int kRotatingPlan = 1;
constexpr int kDayPlan = 3;
constexpr int kStaticPlan = 6;
constexpr int kTrafficPlan = 11;
// The today rebinding and the paid binding share this route; the 24-hour check goes to its own
// route first.
const char* const kRouteSetPortSession = "/api/set_port_session";

// The engine's binding request carries the pairing to its answer.
HTTPEvent_KX* withPairing(HTTPEvent_KX* pEvent, const QString& key, const QString& port, int nType)
{
    // contextOf reads these fields back when the answer arrives: m_nParam7 holds the list type,
    // m_strGbk the row key and m_strMd5 the port, whatever the field names suggest.
    pEvent->m_nParam7 = nType;
    pEvent->m_strGbk = key.toStdString();
    pEvent->m_strMd5 = port.toStdString();
    return pEvent;
}

// One waiting browser window goes with exactly one binding.
void handOverBrowserWindow(HTTPEvent_KX* pEvent)
{
    // Nothing is attached when browser binding is off or no window ID is waiting.
    GlobleParam* pParam = GlobleParam::GetInstance();
    if (!pParam || !pParam->getBrowserBindOpen() || pParam->getBrowserWndID().isEmpty())
        return;
    // The ID is cleared as soon as it is attached, so a second binding started before this one
    // answers cannot claim the same window.
    pEvent->m_strfilekey = pParam->getBrowserWndID().toStdString();
    pParam->setBrowserWndID(QString());
}

// A batch position that failed: the popup counts it and sends the next one.
void failBatchPosition(InterfacePost& post, int nValue)
{
    // The failure is counted before the continue signal, whose value is the batch position to move
    // past.
    emit post.signal_SetUiData(kUiBatchFailed, QStringLiteral("failed"), 0);
    emit post.signal_SetUiData(kUiBatchContinue, QStringLiteral("continue"), nValue);
}

// A browser window handed over with the request moves to the bound port.
void updateBrowserWindow(InterfacePost& post, const HTTPEvent_KX* pEvent, const QString& port)
{
    // Both conditions are checked again at answer time: the window moves only if the mode is still
    // open and the request actually carried a window ID.
    const GlobleParam* pParam = GlobleParam::GetInstance();
    if (pParam && pParam->getBrowserBindOpen() && !pEvent->m_strfilekey.empty())
        post.pushUpdateBrowserWnd(pEvent->m_strfilekey, port.toStdString());
}

QString lineGoneText()
{
    return InterfacePost::tr("The line is no longer listed.");
}

// What a binding carries from its request to its answer.
struct BindContext
{
    // Fields in the order contextOf fills them: the row key and port from the pairing, then
    // nIpTimeType from m_nParam6, nType (the list the row lives in) from m_nParam7, and nValue
    // (the caller's value, the batch position for attach) from m_nParam8.
    QString qstrKey;
    QString qstrPort;
    int nIpTimeType;
    int nType;
    int nValue;
};

BindContext contextOf(const HTTPEvent_KX* pEvent)
{
    // Meaningful only for events filled by withPairing plus m_nParam6 and m_nParam8, or by
    // pushSetPortTwentyFour, which sets the same fields by hand.
    return {QString::fromStdString(pEvent->m_strGbk), QString::fromStdString(pEvent->m_strMd5),
            static_cast<int>(pEvent->m_nParam6), static_cast<int>(pEvent->m_nParam7),
            static_cast<int>(pEvent->m_nParam8)};
}

// Rotating and 24-hour exits open their line once through the new port, so it is warm.
void verifyBoundPort(InterfacePost& post, const BindContext& context)
{
    // Static and traffic plans get no verification request.
    if (context.nIpTimeType == kRotatingPlan || context.nIpTimeType == kDayPlan)
        post.pushLocalIpVerify(context.qstrPort, context.nIpTimeType);
}

ProxyManager* proxies()
{
    return ProxyManager::GetInstance();
}

} // namespace

void InterfacePost::pushSetPortSession(const QString& key, const QString& port, int nType,
                                       int nValue)
{
    // Forwards unchanged; every single binding goes through pushSetPortSessionSecond.
    pushSetPortSessionSecond(key, port, nType, nValue);
}

void InterfacePost::pushSetPortSessionSecond(const QString& key, const QString& port, int nType,
                                             int nValue)
{
    ProxyManager* pProxies = proxies();
    // Today-list membership is read before anything else, because it decides between the free
    // rebinding and the paid path.
    const bool bInToday = pProxies->isExistByKey(key, Proxy_Today);
    // Start is signalled before the row lookup, so a vanished row shows as a start followed by a
    // failure.
    emit signal_SetUiData(kUiBindStart, QString(), nType);
    ProxyDataBase* pRow = pProxies->getListDataByKey(key, nType);
    if (!pRow) {
        emit signal_SetUiData(kUiBindFailed, lineGoneText(), nType);
        return;
    }
    if (bInToday) {
        ProxyDataBase* pToday = pProxies->getListDataByKey(key, Proxy_Today);
        // Rows of the today list are read as TodayList for their buy time; a purchase within 24
        // hours is rebound through the today route, with no balance check and no count decrement.
        if (isBoughtWithinDay(static_cast<TodayList*>(pToday)->getBuyTime(), GetTimeStamp_Uint())) {
            setPortSessionByToday(key, port, nType, nValue);
            return;
        }
        // A stale today entry has its buy type reset to 0, and the binding falls through to the
        // paid path below.
        pToday->setBuyType(0);
    }
    // The command stored on the row is the one the next request is sent with: a 24-hour plan is
    // first checked through check_ip, and every other plan goes straight to the session route.
    pRow->setEnumInterface(pRow->getIpTimeType() == kDayPlan ? GET_CHECKIP_RESULT
                                                             : SET_PORT_SESSION_RESULT);
    // NONE_RESULT marks this as a single binding, which setPortSessionByProxy tells apart from a
    // batch one.
    setPortSessionByProxy(key, port, NONE_RESULT, nType, nValue);
}

void InterfacePost::pushAttachPortSession(const QString& key, const QString& port, int nType,
                                          int nValue)
{
    // In a batch, a missing row only fails this position so the batch can go on; no start signal
    // is sent.
    ProxyDataBase* pRow = proxies()->getListDataByKey(key, nType);
    if (!pRow) {
        failBatchPosition(*this, nValue);
        return;
    }
    pRow->setEnumInterface(pRow->getIpTimeType() == kDayPlan ? ATTACH_GET_CHECKIP_RESULT
                                                             : ATTACH_PORT_SESSION_RESULT);
    setPortSessionByProxy(key, port, ATTACH_PORT_SESSION_RESULT, nType, nValue);
}

void InterfacePost::setPortSessionByProxy(const QString& key, const QString& port,
                                          enmInterface enumCmd, int nType, int nValue)
{
    // Only ATTACH_PORT_SESSION_RESULT counts as a batch; pushSetPortSessionSecond passes
    // NONE_RESULT.
    const bool bBatch = enumCmd == ATTACH_PORT_SESSION_RESULT;
    ProxyDataBase* pRow = proxies()->getListDataByKey(key, nType);
    // A missing row gives plan 0, which checkUseEnableByIpType rejects.
    const int nIpTimeType = pRow ? pRow->getIpTimeType() : 0;
    if (pRow && checkUseEnableByIpType(nIpTimeType)) {
        if (nIpTimeType == kDayPlan)
            pushSetPortTwentyFour(nIpTimeType, pRow, key, port, enumCmd, nType, nValue);
        else
            pushSetPortNormal(nIpTimeType, pRow, key, port, enumCmd, nType, nValue);
        return;
    }
    // Refusal paths: with a row the balance was short, and without one only a single binding shows
    // "line gone". A batch position fails in both cases, so a short balance inside a batch shows
    // the balance message and also moves the batch on.
    if (pRow)
        reportBalanceShort(nIpTimeType);
    else if (!bBatch)
        emit signal_SetUiData(kUiBindFailed, lineGoneText(), nType);
    if (bBatch) {
        failBatchPosition(*this, nValue);
    }
}

void InterfacePost::setPortSessionByToday(const QString& key, const QString& port, int nType,
                                          int nValue)
{
    // The today route skips checkUseEnableByIpType: an exit bought within the day needs no
    // balance.
    const ProxyDataBase* pRow = proxies()->getListDataByKey(key, nType);
    if (!pRow) {
        emit signal_SetUiData(kUiBindFailed, lineGoneText(), nType);
        return;
    }
    HTTPEvent_KX* pEvent = withPairing(
        newEngineRequest(SET_TODAYPORT_SESSION_RESULT, "今日列表分配端口", kRouteSetPortSession, 1),
        key, port, nType);
    // m_nParam6 and m_nParam8 are set after withPairing so contextOf sees the plan and the
    // caller's value in the answer.
    pEvent->m_nParam6 = pRow->getIpTimeType();
    pEvent->m_nParam8 = nValue;
    pEvent->m_vetParams =
        setPortSessionParams(*pRow, port, pRow->getIpTimeType(), SET_TODAYPORT_SESSION_RESULT);
    handOverBrowserWindow(pEvent);
    sendRequest(pEvent);
}

// The row is found again by key and list type when the answer comes; no pointer travels.
void InterfacePost::pushSetPortTwentyFour(int, ProxyDataBase* pRow, const QString& key,
                                          const QString& port, enmInterface, int nType, int nValue)
{
    // The command comes from the row (GET_CHECKIP_RESULT or ATTACH_GET_CHECKIP_RESULT), which
    // routes the answer to slotCheckIp or slotAttachGetCheckIp. The fields below mirror
    // withPairing so that contextOf works on the answer.
    HTTPEvent_KX* pEvent =
        serviceRecord(pRow->getEnumInterface(), "验证24小时是否可用", "/api/client/check_ip", 1);
    pEvent->m_nParam6 = kDayPlan;
    pEvent->m_nParam7 = nType;
    pEvent->m_nParam8 = nValue;
    pEvent->m_strGbk = key.toStdString();
    pEvent->m_strMd5 = port.toStdString();
    const QJsonObject line = pRow->getqjsonLine();
    // A value that is not text reads as empty.
    sendRequest(pEvent, {{"ip", line.value("ip").toString().toStdString()},
                         {"region", line.value("region").toString().toStdString()}});
}

void InterfacePost::pushSetPortNormal(int nIpTimeType, ProxyDataBase* pRow, const QString& key,
                                      const QString& port, enmInterface, int nType, int nValue)
{
    // Also reached from answerCheckIp once a 24-hour line passes its check. The command is
    // whatever the row holds at that moment, and setPortSessionParams receives that same command
    // through m_nCmd.
    HTTPEvent_KX* pEvent =
        withPairing(newEngineRequest(pRow->getEnumInterface(), "分配端口", kRouteSetPortSession, 1),
                    key, port, nType);
    pEvent->m_nParam6 = nIpTimeType;
    pEvent->m_nParam8 = nValue;
    pEvent->m_vetParams = setPortSessionParams(*pRow, port, nIpTimeType, pEvent->m_nCmd);
    handOverBrowserWindow(pEvent);
    sendRequest(pEvent);
}

bool InterfacePost::checkUseEnableByIpType(int nIpTimeType)
{
    // Each plan needs its own remaining count above zero, and the traffic plan its remaining data
    // above 0.0. Unknown plans and a missing GlobleParam refuse the binding.
    const GlobleParam* pParam = GlobleParam::GetInstance();
    if (!pParam)
        return false;
    switch (nIpTimeType) {
    case 1:
        return pParam->getIpNums() > 0;
    case kDayPlan:
        return pParam->getDayIpNums() > 0;
    case kStaticPlan:
        return pParam->getStaticIpNums() > 0;
    case kTrafficPlan:
        return pParam->getRealTrafficPlanNums() > 0.0f;
    default:
        return false;
    }
}

void InterfacePost::reportBalanceShort(int nIpTimeType)
{
    // The third value tells the page which plan ran short.
    if (nIpTimeType == kTrafficPlan)
        emit signal_SetUiData(kUiBalanceShort, tr("Your data plan is insufficient,please renew."),
                              kTrafficPlan);
    else
        emit signal_SetUiData(kUiBalanceShort, tr("Your IP number is insufficient,please renew."),
                              nIpTimeType);
}

bool InterfacePost::isBoughtWithinDay(const QString& qstrBuyTime, std::uint32_t nNow)
{
    // Without a time zone given, the text is read as local time; an empty or malformed time gives
    // an invalid QDateTime.
    const QDateTime bought =
        QDateTime::fromString(qstrBuyTime, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const qint64 nBought = bought.isValid() ? bought.toSecsSinceEpoch() : 0;
    // Unparsable, non-positive or beyond-32-bit times never count as today's purchases.
    if (nBought <= 0 || nBought > std::numeric_limits<std::uint32_t>::max())
        return false;
    // The unsigned difference is used as elapsed seconds. With a buy at 1000 and now at 87400,
    // 86400 passes; at 87401 it fails. A purchase later than now wraps to a huge value and fails
    // too.
    return static_cast<std::uint32_t>(nNow - static_cast<std::uint32_t>(nBought)) <= kDaySeconds;
}

void InterfaceRecv::slotCheckIp(HTTPEvent_KX* pEvent)
{
    answerCheckIp(pEvent, false);
}

void InterfaceRecv::slotAttachGetCheckIp(HTTPEvent_KX* pEvent)
{
    answerCheckIp(pEvent, true);
}

void InterfaceRecv::answerCheckIp(HTTPEvent_KX* pEvent, bool bBatch)
{
    // The row is looked up again by key and list type; it may have vanished while the check ran.
    const BindContext context = contextOf(pEvent);
    ProxyDataBase* pRow = proxies()->getListDataByKey(context.qstrKey, context.nType);
    // Both a failed check and a vanished row end the binding below. An accepted check first
    // switches the row to the session command so pushSetPortNormal sends the real binding.
    const bool bAccepted = answerCode(pEvent) == 0;
    if (bAccepted && pRow) {
        pRow->setEnumInterface(bBatch ? ATTACH_PORT_SESSION_RESULT : SET_PORT_SESSION_RESULT);
        pushSetPortNormal(context.nIpTimeType, pRow, context.qstrKey, context.qstrPort, NONE_RESULT,
                          context.nType, context.nValue);
        return;
    }
    // An accepted check can only get here when the row is gone, hence the "line gone" text;
    // otherwise the server's message is shown.
    emit signal_SetUiData(kUiBindFailed,
                          bAccepted ? lineGoneText() : QString::fromStdString(answerMsg(pEvent)),
                          context.nType);
    if (bBatch) {
        failBatchPosition(*this, context.nValue);
    }
}

void InterfaceRecv::slotSetPortSession(HTTPEvent_KX* pEvent)
{
    const BindContext context = contextOf(pEvent);
    if (answerCode(pEvent) != 0) {
        emit signal_SetUiData(kUiBindFailed, QString::fromStdString(answerMsg(pEvent)),
                              context.nType);
        return;
    }
    // Only a paid single binding decrements the count; the today answer below does not.
    minusIpNumByIpTimeType(context.nIpTimeType);
    // The last value is the binding mode: 0 here, 1 for a today rebinding, 2 for a batch.
    emit signal_RunBindPort(context.qstrKey, context.qstrPort, context.nType, context.nIpTimeType,
                            0);
    proxies()->noteProgramBinding(context.qstrPort, context.nValue);
    updateBrowserWindow(*this, pEvent, context.qstrPort);
    // kUiBound carries the port and the caller's value.
    emit signal_SetUiData(kUiBound, context.qstrPort, context.nValue);
    verifyBoundPort(*this, context);
}

void InterfaceRecv::slotSetTodayPortSession(HTTPEvent_KX* pEvent)
{
    const BindContext context = contextOf(pEvent);
    if (answerCode(pEvent) != 0) {
        emit signal_SetUiData(kUiBindFailed, QString::fromStdString(answerMsg(pEvent)),
                              context.nType);
        return;
    }
    // Today rebindings signal no kUiBound and request no line verification.
    emit signal_RunBindPort(context.qstrKey, context.qstrPort, context.nType, context.nIpTimeType,
                            1);
    // No 148 here, yet a program connection to an exit kept today still gives the port.
    proxies()->noteProgramBinding(context.qstrPort, context.nValue);
    updateBrowserWindow(*this, pEvent, context.qstrPort);
}

void InterfaceRecv::slotAttachPortSession(HTTPEvent_KX* pEvent)
{
    const BindContext context = contextOf(pEvent);
    // Success decrements the count, binds in mode 2 and verifies the line. A batch notes no
    // program binding and moves no browser window.
    if (answerCode(pEvent) == 0) {
        minusIpNumByIpTimeType(context.nIpTimeType);
        emit signal_RunBindPort(context.qstrKey, context.qstrPort, context.nType,
                                context.nIpTimeType, 2);
        emit signal_SetUiData(kUiBatchSuccess, QStringLiteral("success"), 0);
        verifyBoundPort(*this, context);
    } else {
        emit signal_SetUiData(kUiBindFailed, QString::fromStdString(answerMsg(pEvent)), 0);
        emit signal_SetUiData(kUiBatchFailed, QStringLiteral("failed"), 0);
    }
    // Sent on both paths, so the popup always moves to the next position.
    emit signal_SetUiData(kUiBatchContinue, QStringLiteral("continue"), context.nValue);
}

void InterfaceRecv::minusIpNumByIpTimeType(int nIpTimeType, int)
{
    // Only emits kUiMinusIpNum with the plan; no counter is changed here, and the second parameter
    // is ignored.
    emit signal_SetUiData(kUiMinusIpNum, QStringLiteral("minusIpNumByIpTimeType"), nIpTimeType);
}

void InterfaceRecv::slot_RunBindPort(QString qstrKey, QString qstrPort, int enumType,
                                     int nIpTimeType, int nValue)
{
    // With the arguments signal_RunBindPort emits, nValue is the binding mode (0, 1 or 2), not a
    // batch position.
    proxies()->runBindPortBySession(qstrKey, qstrPort, enumType, nIpTimeType, nValue);
}

QString InterfaceRecv::engineFailureText(const HTTPEvent_KX* pEvent)
{
    // m_strValue is preferred, then m_strResult, then a fixed "engine unreachable" text when both
    // are empty.
    const std::string& strText =
        pEvent->m_strValue.empty() ? pEvent->m_strResult : pEvent->m_strValue;
    return strText.empty() ? InterfacePost::tr("The local engine could not be reached.")
                           : QString::fromStdString(strText);
}

// A binding whose transfer failed still ends: a single one is shown, a batch goes on.
bool InterfaceRecv::reportBindFailure(HTTPEvent_KX* pEvent)
{
    // Returns false for commands outside binding, so a caller can try other failure handlers.
    switch (pEvent->m_nCmd) {
    case SET_PORT_SESSION_RESULT:
    case SET_TODAYPORT_SESSION_RESULT:
    case GET_CHECKIP_RESULT:
        emit signal_SetUiData(kUiBindFailed, engineFailureText(pEvent), 0);
        return true;
    case ATTACH_PORT_SESSION_RESULT:
    case ATTACH_GET_CHECKIP_RESULT:
        // A batch failure uses m_nParam8, the position set when the request was built.
        failBatchPosition(*this, static_cast<int>(pEvent->m_nParam8));
        return true;
    default:
        return false;
    }
}
