// Requests to the engine's local HTTP API and their answers: status, re-announcement of bound
// ports, freeing, port range, and the IP verification through a bound port.
#include "BuildConfig.h"
#include "DataManager/Proxy/ProxyManager.h"
#include "Interface/GlobleParam.h"
#include "Interface/InterfaceRecv.h"
#include "Interface/MyThread.h"
#include "Interface/MyThreadPool.h"
#include "Interface/ProxyGoProxy.h"
#include "PublicModule/HttpCurl/InterfaceBase/UiCodes.h"
#include "PublicModule/HttpCurl/httpBase/HTTPEvent_KX.h"
#include "PublicModule/HttpCurl/httpBase/WebInterface.h"

#include <QDebug>
#include <QJsonObject>
#include <QJsonValue>

#include <curl/curl.h>

namespace {

// Timer id and state that InterfaceRecv::slot_TimerRecv understands: a successful status answer
// emits (100, 0), which stops the engine-status poll.
constexpr int kTimerCheckProxy = 100;
constexpr int kTimerStop = 0;

// Both freeing requests get three attempts, where the other engine requests here get one.
constexpr int kFreeAttempts = 3;

// Under --x both verify addresses are files of the test endpoint, so tests stay local.
const char* const kTestVerifyFile = "/files/verify-ip.json";
const char* const kTestIpInfoFile = "/files/ip-info.json";

// A line record value as text: anything but a JSON string reads as empty.
QString lineText(const QJsonObject& line, const char* szKey)
{
    // A missing key gives an undefined QJsonValue, which is not a string, so it reads as empty
    // like any number or object.
    const QJsonValue value = line.value(QLatin1String(szKey));
    return value.isString() ? value.toString() : QString();
}

// An empty part becomes the literal "random", so the country and third parts of the area are never
// empty: "" -> "random", "US" stays "US".
QString orRandom(const QString& qstrValue)
{
    return qstrValue.isEmpty() ? QStringLiteral("random") : qstrValue;
}

// Takes its argument by value, so remove() changes only this copy: "North America" ->
// "NorthAmerica".
QString withoutSpaces(QString qstrValue)
{
    return qstrValue.remove(QLatin1Char(' '));
}

// "country-city-third": the third part is the country again for 24-hour and static exits
// (spaces kept), else the continent.
QString areaText(const QJsonObject& line, int nIpTimeType, bool bRandomCity)
{
    const QString qstrCountry = lineText(line, "country");
    const QString qstrCity = lineText(line, "city");
    // Worked example: country "United States", city "", continent "North America". Type 1 with
    // bRandomCity gives "UnitedStates-random-NorthAmerica", and type 3 gives
    // "UnitedStates-random-United States". Without bRandomCity the empty city stays empty:
    // "UnitedStates--NorthAmerica".
    const QString qstrThird = nIpTimeType == 3 || nIpTimeType == 6
                                  ? orRandom(qstrCountry)
                                  : withoutSpaces(orRandom(lineText(line, "continent")));
    return withoutSpaces(orRandom(qstrCountry)) + QLatin1Char('-') +
           withoutSpaces(bRandomCity ? orRandom(qstrCity) : qstrCity) + QLatin1Char('-') +
           qstrThird;
}

// The value goes in as UTF-8 text, since QString::toStdString converts to UTF-8.
ParamItem item(const char* szKey, const QString& qstrValue)
{
    return {szKey, qstrValue.toStdString()};
}

// The parsed answer printed as styled JSON; the free handlers use it only for logging.
std::string answerAsText(const HTTPEvent_KX* pEvent)
{
    return pEvent->m_jsValue.toStyledString();
}

} // namespace

// The engine's API port is read once, when the record is built, and kept as text in the record. A
// port change after that does not reach records already built.
HTTPEvent_KX* InterfacePost::newEngineRequest(int nCmd, const char* szDescription,
                                              const char* szRoute, int nAttempts)
{
    HTTPEvent_KX* pEvent = serviceRecord(nCmd, szDescription, szRoute, nAttempts);
    pEvent->m_DomainType = DOMAIN_LOCAL;
    pEvent->m_strApiPort = std::to_string(ProxyGoProxy::GetInstance()->getApiPort());
    return pEvent;
}

std::vector<ParamItem> InterfacePost::setPortSessionParams(const ProxyDataBase& row,
                                                           const QString& qstrPort,
                                                           int nIpTimeType, int nCmd)
{
    const QJsonObject line = row.getqjsonLine();
    // Without a GlobleParam instance the field is still sent, as an empty user_session, so the
    // field order stays fixed.
    const GlobleParam* pParam = GlobleParam::GetInstance();
    std::vector<ParamItem> params{
        item("user_session", pParam ? pParam->getUsernameSession() : QString()),
        item("session_id", row.getSession()),
        item("port", qstrPort),
        item("sn", lineText(line, "sn")),
        item("server", lineText(line, "server")),
        item("ip", row.getIp()),
        item("time_type", QString::number(nIpTimeType))};
    // Worked example for type 6 under command 139: user_session, session_id, port, sn, server, ip,
    // time_type=6, server_port, area, use_type=2, open_port.
    if (nIpTimeType == 3 || nIpTimeType == 6)
        params.push_back(item("server_port", lineText(line, "server_port")));
    params.push_back(
        item("area", areaText(line, nIpTimeType, nCmd != SET_TODAYPORT_SESSION_RESULT)));
    if (nIpTimeType == 6)
        params.push_back({"use_type", "2"});
    else if (nIpTimeType == 11)
        params.push_back({"use_type", "3"});
    if (nCmd == SET_TODAYPORT_SESSION_RESULT || nCmd == SET_USEDPORT_SESSION_RESULT)
        params.push_back({"open_port", Encode(qstrPort.toStdString())});
    return params;
}

// nValue rides in m_nParam6, the tag reportTransportFailure reads. There is a single attempt
// because the 2-second timer polls again.
void InterfacePost::pushGetServerStatus(int nValue)
{
    HTTPEvent_KX* pEvent =
        newEngineRequest(GET_SERVER_STATUS_RESULT, "获取代理进程状态", "/api/get_server_status", 1);
    pEvent->m_nParam6 = nValue;
    sendRequest(pEvent);
}

bool InterfacePost::pushSetUsedPortSession(const QString& key, const QString& port, int nType,
                                           int)
{
    // With no row for key in list nType, nothing is built or sent and the caller gets false.
    const ProxyDataBase* pRow = ProxyManager::GetInstance()->getListDataByKey(key, nType);
    if (!pRow)
        return false;
    HTTPEvent_KX* pEvent =
        newEngineRequest(SET_USEDPORT_SESSION_RESULT, "分配端口", "/api/set_port_session", 1);
    pEvent->m_nParam7 = nType;
    // Key and port travel in m_strGbk and m_strMd5 so that slotSetUsedPortSession can pass them
    // back to ProxyManager::resendAnswered.
    pEvent->m_strGbk = key.toStdString();
    pEvent->m_strMd5 = port.toStdString();
    pEvent->m_vetParams =
        setPortSessionParams(*pRow, port, pRow->getIpTimeType(), SET_USEDPORT_SESSION_RESULT);
    logRequest(pEvent);
    // The record skips sendRequest: it is logged here and then queued as a MyThread job on the
    // pool.
    auto* pJob = new MyThread(0);
    pJob->setRecord(pEvent);
    MyThreadPool::GetInstance()->addThread(pJob, true);
    return true;
}

void InterfacePost::pushFreePortByKey(const QString& qstrKey, int)
{
    // The key is sent as the engine's "port" field; slotFreePortByKey only logs the answer.
    sendRequest(newEngineRequest(FREE_PORT_SESSION_RESULT, "释放指定端口", "/api/del_port_session",
                                 kFreeAttempts),
                {item("port", qstrKey)});
}

void InterfacePost::pushFreePortAll(int)
{
    sendRequest(newEngineRequest(FREE_PORT_ALL_RESULT, "释放全部端口", "/api/freed_proxy_port",
                                 kFreeAttempts));
}

void InterfacePost::pushSetPortScope(int)
{
    const GlobleParam* pParam = GlobleParam::GetInstance();
    // Nothing is sent without GlobleParam, since user, password and the port range all come from
    // it.
    if (!pParam)
        return;
    sendRequest(
        newEngineRequest(SET_PORT_SCOPE_RESULT, "reset port", "/api/set_port_proxy_scope", 1),
        {item("user", pParam->GetUsername()), item("pwd", pParam->getRadiusPass()),
         item("proxy_port_start", QString::number(pParam->getBeginPort())),
         item("proxy_port_num", QString::number(pParam->getPortNumber()))});
}

QString InterfacePost::getLocalHttpSimple(const QString& port)
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void InterfacePost::pushLocalIpVerify(const QString& port, int)
{
    std::string strVerify = QEL_VERIFY_URL;
    std::string strIpInfo = QEL_IP_INFO_URL;
    // On the test server both targets come from the login domain. Otherwise the verify address
    // comes from GlobleParam when it exists, and the IP-info address stays QEL_IP_INFO_URL.
    if (IsTestServer()) {
        strVerify = GetLoginDomian() + kTestVerifyFile;
        strIpInfo = GetLoginDomian() + kTestIpInfoFile;
    } else if (const GlobleParam* pParam = GlobleParam::GetInstance()) {
        strVerify = pParam->getVerifyUrl().toStdString();
    }
    // Each record holds its target in m_strInterface and the local port's address in m_strUrl.
    // EN_LOCAL_IP_VERIFY has no case in PostEventInterface, so answers fall to answerBrowser.
    for (const std::string& strTarget : {strVerify, strIpInfo}) {
        auto* pEvent = new HTTPEvent_KX(EN_LOCAL_IP_VERIFY);
        pEvent->m_nRequestType = REQUEST_VERIFY_HTTP;
        pEvent->m_strInterDescription = "http proxy";
        pEvent->m_DomainType = DOMAIN_EMPTY;
        pEvent->m_nParam1 = 1;
        pEvent->m_strInterface = strTarget;
        pEvent->m_strUrl = getLocalHttpSimple(port).toStdString();
        sendRequest(pEvent);
    }
}

void InterfaceRecv::slotGetServerStatus(HTTPEvent_KX* pEvent)
{
    // Also reached from reportTransportFailure with the failed record, hence the m_bResult test.
    // Refused connection -> kUiEngineNotListening; any other transport failure -> kUiEngineStatus
    // with 0.
    if (!pEvent->m_bResult) {
        // Refused: the engine does not listen yet, so the screen polls again.
        const bool bNotListening = pEvent->m_nRequestError == CURLE_COULDNT_CONNECT;
        emit signal_SetUiData(bNotListening ? kUiEngineNotListening : kUiEngineStatus, QString(),
                              0);
        return;
    }
    // answerCode gives -1 for a body that is not a JSON object, so a garbled answer counts as not
    // running.
    if (answerCode(pEvent) != 0) {
        emit signal_SetUiData(kUiEngineStatus, QString(), 0);
        return;
    }
    // The poll timer is stopped before start-up goes on, so a later tick sends no further status
    // requests.
    emit signal_StartCheckProxy(kTimerCheckProxy, kTimerStop);
    emit signal_SetUiData(kUiEngineStatus, QString(), 1);
    checkServerStatusSuccess();
}

void InterfaceRecv::checkServerStatusSuccess()
{
    ProxyManager::GetInstance()->initStartSuccess(0);
    ProxyGoProxy::GetInstance()->startHttpServer();
}

// Also the failed request's handler: an engine that does not answer serves no port either.
void InterfaceRecv::slotSetUsedPortSession(HTTPEvent_KX* pEvent)
{
    // Refused means either no answer at all or a nonzero code. The text passed on is the engine's
    // msg when it answered, else engineFailureText.
    const bool bRefused = !pEvent->m_bResult || answerCode(pEvent) != 0;
    if (!bRefused)
        qDebug() << "set used port success" << pEvent->m_strMd5.c_str();
    ProxyManager::GetInstance()->resendAnswered(
        QString::fromStdString(pEvent->m_strGbk), QString::fromStdString(pEvent->m_strMd5),
        bRefused,
        pEvent->m_bResult ? QString::fromStdString(answerMsg(pEvent)) : engineFailureText(pEvent));
}

void InterfaceRecv::slotFreePortByKey(HTTPEvent_KX* pEvent)
{
    qDebug() << "slotFreePortByKey:" << answerAsText(pEvent).c_str();
}

void InterfaceRecv::slotFreePortAll(HTTPEvent_KX* pEvent)
{
    qDebug() << "slotFreePortAll:" << answerAsText(pEvent).c_str();
}

void InterfaceRecv::slotSetPortScope(HTTPEvent_KX* pEvent)
{
    // Only code 0 reaches the screen; a refusal is not reported by this handler.
    if (answerCode(pEvent) == 0)
        emit signal_SetUiData(kUiPortScopeSet, QString::fromStdString(answerMsg(pEvent)), 0);
}
