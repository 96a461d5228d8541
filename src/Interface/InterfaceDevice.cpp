// The group control page's requests: the device list, the device line history and the
// device saves.
#include "DataManager/Proxy/ProxyManager.h"
#include "Interface/GlobleParam.h"
#include "Interface/InterfaceRecv.h"
#include "PublicModule/HttpCurl/InterfaceBase/UiCodes.h"
#include "PublicModule/HttpCurl/features/JsonRead.h"

#include <QDebug>

#include <vector>

namespace {

// A list request made with this value updates the rows in place; any other value rebuilds them.
constexpr int kRefreshInPlace = 1;
// For pushBatchSaveDevice, nValue is also the operation and picks which fields are sent.
constexpr int kOpRemarkSelected = 4;
constexpr int kOpProxyOffSelected = 5;
constexpr int kOpProxyOnSelected = 8;

// Shared by the session-id save and the batch device save.
const char* const kSaveDescription = "pc批量设置代理";

std::string utf8(const QString& qstrText)
{
    return qstrText.toUtf8().toStdString();
}

std::string equipmentPlan()
{
    const GlobleParam* pParam = GlobleParam::GetInstance();
    // Sent as time_type; it is 0 when GlobleParam is missing.
    return std::to_string(pParam ? pParam->getEquipmentMealType() : 0);
}

int tagOf(const HTTPEvent_KX* pEvent)
{
    // Reads the caller's value back from m_nParam6, where every answer in this file expects it.
    return static_cast<int>(pEvent->m_nParam6);
}

} // namespace

void InterfacePost::pushGetDeviceList(int nValue)
{
    // The list control is locked first; kUiDeviceListDone unlocks it on every answer path and in
    // reportDeviceFailure.
    emit signal_SetUiData(kUiDeviceListSent, QStringLiteral("unenable"), nValue);
    sendRequest(newRequest(GET_DEVICE_LIST_RESULT, "get device list", "/api/client/get_device_list",
                           nValue));
}

void InterfacePost::pushGetEquipmentListHistory(int nMeal, int nValue)
{
    emit signal_SetUiData(kUiHistoryButtons, QStringLiteral("disable"), 0);
    // nMeal is only logged; the request always asks for type 2 and time_type 0.
    qDebug() << "nMealType:" << nMeal;
    sendRequest(newRequest(CLIENT_GET_TODAYLIST_RESULT, "获取设备线路历史使用记录列表",
                           "/api/client/get_todaylist", nValue),
                {{"type", "2"}, {"time_type", "0"}});
}

void InterfacePost::pushBatchSaveDevice(const QString& deviceSn, const QString& remark,
                                        const QString& outIp, const QString& countryCode,
                                        const QString& stCode, const QString& cityCode,
                                        const QString& ipSn, const QString& serverIp,
                                        const QString& proxyStatus, const QString& sessionId,
                                        const QString& ispCode, const QString& zipCode,
                                        const QString& continent, const QString& pcExtra,
                                        int nValue)
{
    emit signal_SetUiData(kUiDeviceSaveStart, QStringLiteral("start"), nValue);
    HTTPEvent_KX* pEvent = newRequest(BATCH_SAVE_DEVICE_RESULT, "pc批量修改移动端设备信息",
                                      "/api/client/save_device", nValue);
    std::vector<ParamItem>& params = pEvent->m_vetParams;
    // device_sn always goes first. A remark operation sends only the remark, the proxy on/off
    // operations send only proxy_status, and any other value sends the full device record.
    params.push_back({"device_sn", utf8(deviceSn)});
    if (nValue == kOpRemarkSelected) {
        params.push_back({"remark", utf8(remark)});
    } else if (nValue == kOpProxyOffSelected || nValue == kOpProxyOnSelected) {
        params.push_back({"proxy_status", utf8(proxyStatus)});
    } else {
        params.insert(params.end(), {{"remark", utf8(remark)},
                                     {"time_type", equipmentPlan()},
                                     {"out_ip", utf8(outIp)},
                                     {"country_code", utf8(countryCode)},
                                     {"st_code", utf8(stCode)},
                                     {"city_code", utf8(cityCode)},
                                     {"ip_sn", utf8(ipSn)},
                                     {"server_ip", utf8(serverIp)},
                                     {"proxy_status", utf8(proxyStatus)},
                                     {"session_id", utf8(sessionId)},
                                     {"isp_code", utf8(ispCode)},
                                     {"zip_code", utf8(zipCode)},
                                     {"continent", utf8(continent)},
                                     {"pc_extra", utf8(pcExtra)}});
    }
    sendRequest(pEvent);
}

void InterfacePost::pushBatchSaveSessionId(const QString& data, const QString& outIp,
                                           const QString& countryCode, const QString& stCode,
                                           const QString& cityCode, const QString& ipSn,
                                           const QString& serverIp, const QString&,
                                           const QString& ispCode, const QString& zipCode,
                                           const QString& continent, const QString& pcExtra,
                                           int nValue)
{
    // The proxy status argument (eighth) is not sent by this route.
    emit signal_SetUiData(kUiDeviceSaveStart, QStringLiteral("start"), nValue);
    sendRequest(newRequest(BATCH_SAVE_DEVICE_RESULT, kSaveDescription,
                           "/api/client/save_session_id", nValue),
                {{"data", utf8(data)},
                 {"time_type", equipmentPlan()},
                 {"out_ip", utf8(outIp)},
                 {"country_code", utf8(countryCode)},
                 {"st_code", utf8(stCode)},
                 {"city_code", utf8(cityCode)},
                 {"ip_sn", utf8(ipSn)},
                 {"server_ip", utf8(serverIp)},
                 {"isp_code", utf8(ispCode)},
                 {"zip_code", utf8(zipCode)},
                 {"continent", utf8(continent)},
                 {"pc_extra", utf8(pcExtra)}});
}

void InterfacePost::pushBatchSaveEnableDifferent(const QString& data, const QString& pcExtra,
                                                 int nValue)
{
    emit signal_SetUiData(kUiDeviceSaveStart, QStringLiteral("start"), nValue);
    // Only the data, the plan and pc_extra travel; the per-device settings are expected inside
    // data.
    sendRequest(
        newRequest(BATCH_SAVE_DEVICE_RESULT, kSaveDescription, "/api/client/batch_save_device",
                   nValue),
        {{"data", utf8(data)}, {"time_type", equipmentPlan()}, {"pc_extra", utf8(pcExtra)}});
}

void InterfaceRecv::slotGetDeviceList(HTTPEvent_KX* pEvent)
{
    const int nValue = tagOf(pEvent);
    const QString qstrMsg = QString::fromStdString(answerMsg(pEvent));
    const QString qstrFailed = tr("The device list could not be loaded.");
    // A missing ret_data or list gives a non-array, which is handled below.
    const Json::Value& list =
        JsonRead::member(JsonRead::member(pEvent->m_jsValue, "ret_data"), "list");
    if (answerCode(pEvent) != 0) {
        // The page tells this in place of an empty account, which it would otherwise look like.
        emit signal_SetUiData(kUiDeviceListRefused, refusalText(pEvent, qstrFailed),
                              Proxy_Equipment);
    } else if (!list.isArray()) {
        // Taken as a list it would empty the page; the rows held stay and the page says why.
        emit signal_SetUiData(kUiDeviceListRefused, qstrFailed, Proxy_Equipment);
    } else {
        // Only a code-0 answer with an array replaces the held device rows.
        ProxyManager::GetInstance()->setDataJsonByProxyType(list, Proxy_Equipment);
        emit signal_SetUiData(nValue == kRefreshInPlace ? kUiDevicesUpdated : kUiDevicesRebuilt,
                              qstrMsg, Proxy_Equipment);
    }
    // Unlocks the list control whatever the outcome.
    emit signal_SetUiData(kUiDeviceListDone, QStringLiteral("enable"), nValue);
}

void InterfaceRecv::slotGetEquipmentListHistory(HTTPEvent_KX* pEvent)
{
    const Json::Value& retData = JsonRead::member(pEvent->m_jsValue, "ret_data");
    // On an error or a non-array, the held history stays and only the buttons are unlocked.
    if (answerCode(pEvent) == 0 && retData.isArray()) {
        ProxyManager::GetInstance()->setDataJsonByProxyType(retData, Proxy_EquipmentLineHistory);
        emit signal_SetUiData(kUiHistoryStored, QString::fromStdString(answerMsg(pEvent)),
                              Proxy_EquipmentLineHistory);
    }
    emit signal_SetUiData(kUiHistoryButtons, QStringLiteral("enable"), 1);
}

void InterfaceRecv::slotBatchSaveDevice(HTTPEvent_KX* pEvent)
{
    // The answer code travels as the value, so the page can tell success from a server refusal.
    emit signal_SetUiData(kUiDeviceSaved, QString::fromStdString(answerMsg(pEvent)),
                          answerCode(pEvent));
    emit signal_SetUiData(kUiDeviceSaveDone, QStringLiteral("result"), tagOf(pEvent));
}

// The device screens lock themselves while a request runs; a lost one must unlock them too.
bool InterfaceRecv::reportDeviceFailure(HTTPEvent_KX* pEvent)
{
    const int nValue = tagOf(pEvent);
    switch (pEvent->m_nCmd) {
    case GET_DEVICE_LIST_RESULT:
        // Each case mirrors its answer slot's unlocking signals, so a lost request leaves no
        // screen locked.
        emit signal_SetUiData(kUiDeviceListRefused, unreachableText(), Proxy_Equipment);
        emit signal_SetUiData(kUiDeviceListDone, QStringLiteral("enable"), nValue);
        return true;
    case GET_EQUIPMENT_LINE_LIST_RESULT:
        emit signal_SetUiData(kUiListRefused, unreachableText(), Proxy_EquipmentLine);
        emit signal_SetUiData(kUiDeviceLineButtons, QStringLiteral("enable"), 1);
        return true;
    case CLIENT_GET_TODAYLIST_RESULT:
        emit signal_SetUiData(kUiHistoryButtons, QStringLiteral("enable"), 1);
        return true;
    case BATCH_SAVE_DEVICE_RESULT:
        // -1 marks a lost save, apart from any code the server could send.
        emit signal_SetUiData(kUiDeviceSaved, unreachableText(), -1);
        emit signal_SetUiData(kUiDeviceSaveDone, QStringLiteral("result"), nValue);
        return true;
    default:
        return false;
    }
}
