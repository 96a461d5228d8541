/*
 * Keeps the account's device list and line history in memory and answers the device routes from
 * them. reset() loads devices from the device fixture or the generator and rows from the history
 * fixture, then swaps them in under the mutex. answer() takes the same mutex and dispatches to one
 * private handler, so the handlers and device() run only while it is held. Devices sit in
 * m_devices in list order, and m_positions maps each serial to its slot so saves find a device
 * without a scan.
 */
#include "DeviceStore.h"

#include "DeviceGenerator.h"
#include "PublicModule/HttpCurl/features/Encryption.h"
#include "PublicModule/HttpCurl/features/JsonRead.h"
#include "PublicModule/HttpCurl/features/NormalJson.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

const char kDeviceFixture[] = "/api/client/get_device_list";
const char kHistoryFixture[] = "/api/client/get_todaylist.device";
// Only history requests whose form "type" is this value reach the history handlers; other types
// fall through to the caller's other answers.
const char kHistoryType[] = "2";

// What a save may change on a device; "proxy_status" is kept as a number.
const char* const kDeviceFields[] = {"remark",    "out_ip",   "country_code", "st_code",
                                     "city_code", "ip_sn",    "server_ip",    "session_id",
                                     "isp_code",  "zip_code", "continent",    "pc_extra"};

Json::Value answerOf(int code, const std::string& msg)
{
    Json::Value answer;
    answer["code"] = code;
    answer["msg"] = msg;
    return answer;
}

// The fields of `source` a save sent, written into the device.
void applyFields(Json::Value& device, const Json::Value& source)
{
    // Absent keys leave the device's value as it was. Present ones are stored as text through
    // JsonRead::toText, whatever their JSON type.
    for (const char* szKey : kDeviceFields) {
        if (source.isMember(szKey))
            device[szKey] = JsonRead::toText(source[szKey]);
    }
    if (source.isMember("proxy_status"))
        device["proxy_status"] = std::atoi(JsonRead::toText(source["proxy_status"]).c_str());
}

Json::Value fixtureArray(const FixtureStore& fixtures, const char* szName)
{
    Json::Value answer;
    const std::optional<std::string> text = fixtures.text(szName);
    // A missing or unparsable fixture gives an empty list rather than failing the reset. ret_data
    // may be the array itself or an object holding it under "list".
    if (!text || !JsonRead::parse(*text, answer))
        return Json::Value(Json::arrayValue);
    const Json::Value& retData = JsonRead::member(answer, "ret_data");
    return retData.isArray() ? retData : JsonRead::getArray(retData, "list");
}

// Fixture history rows hold their line as an object for reading; the service keeps it as
// encoded text, its "sn" encoded too.
Json::Value storedHistoryRow(Json::Value row)
{
    Json::Value& line = row["line"];
    // Rows whose line is already text are kept as they are; the row is a copy, so the fixture's
    // array is untouched.
    if (!line.isObject())
        return row;
    Encryption* pEncoder = Encryption::GetInstance();
    // "sn" is encoded before the line is serialised, so the stored text carries the encoded serial
    // inside the encoded line.
    if (line["sn"].isString())
        line["sn"] = pEncoder->encode(line["sn"].asString());
    line = pEncoder->encode(toNormalString(line));
    return row;
}

Json::Value parsedData(const Json::Value& form)
{
    Json::Value data;
    // The parse result is not checked here; every caller refuses anything that is not an array.
    JsonRead::parse(JsonRead::getString(form, "data"), data);
    return data;
}

std::vector<std::string> splitSerials(const std::string& text)
{
    std::vector<std::string> serials;
    std::istringstream in(text);
    // Splits on commas without trimming: "A,B" gives A and B, "A,,B" gives an empty serial that
    // matches no device, and an empty text gives no serials.
    for (std::string serial; std::getline(in, serial, ',');)
        serials.push_back(serial);
    return serials;
}

} // namespace

DeviceStore::DeviceStore(const FixtureStore& fixtures, int nGenerated)
    : m_fixtures(fixtures), m_nGenerated(nGenerated)
{
    reset();
}

void DeviceStore::reset()
{
    // Built before the lock, so reading fixtures and generating devices does not hold up other
    // requests. A non-negative m_nGenerated, 0 included, replaces the device fixture with that
    // many generated devices.
    const Json::Value devices = m_nGenerated < 0 ? fixtureArray(m_fixtures, kDeviceFixture)
                                                 : DeviceGenerator::devices(0, m_nGenerated);
    std::vector<Json::Value> history;
    for (const Json::Value& row : fixtureArray(m_fixtures, kHistoryFixture))
        history.push_back(storedHistoryRow(row));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices.clear();
    m_positions.clear();
    append(devices);
    // In fixture mode, generated devices added later start at GEN-0000000; otherwise they follow
    // the ones just generated.
    m_nNextGenerated = std::max(m_nGenerated, 0);
    m_history = std::move(history);
}

bool DeviceStore::addGenerated(int nCount)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The limit is written as a subtraction so that nCount + m_nNextGenerated cannot overflow:
    // with 999990 held, a count of 10 passes and 11 fails.
    if (nCount < 0 || nCount > DeviceGenerator::kMaxDevices - m_nNextGenerated)
        return false;
    append(DeviceGenerator::devices(m_nNextGenerated, nCount));
    m_nNextGenerated += nCount;
    return true;
}

// A serial held already keeps its first device, as the linear search found it.
void DeviceStore::append(const Json::Value& devices)
{
    for (const Json::Value& device : devices) {
        // emplace leaves an existing key alone, so a duplicate serial is still listed but saves
        // reach only its first copy.
        m_positions.emplace(JsonRead::getString(device, "device_sn"), m_devices.size());
        m_devices.push_back(device);
    }
}

std::optional<Json::Value> DeviceStore::answer(const std::string& route, const Json::Value& form)
{
    const bool bHistory = JsonRead::getString(form, "type") == kHistoryType;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (route == "/api/client/get_device_list")
        return deviceList();
    if (route == "/api/client/save_device")
        return saveDevice(form);
    if (route == "/api/client/save_session_id")
        return saveSessionId(form);
    if (route == "/api/client/batch_save_device")
        return batchSaveDevice(form);
    if (route == "/api/client/batch_save_todaylist" && bHistory)
        return saveHistory(form);
    if (route == "/api/client/get_todaylist" && bHistory)
        return history();
    return std::nullopt;
}

Json::Value* DeviceStore::device(const std::string& serial)
{
    const auto found = m_positions.find(serial);
    // The pointer points into m_devices and stays valid only until an append may grow the vector;
    // callers use it while holding the lock.
    return found == m_positions.end() ? nullptr : &m_devices[found->second];
}

Json::Value DeviceStore::deviceList() const
{
    Json::Value answer = answerOf(0, "success");
    Json::Value& list = answer["ret_data"]["list"] = Json::Value(Json::arrayValue);
    for (const Json::Value& device : m_devices)
        list.append(device);
    return answer;
}

// One device or a comma-joined batch; the fields sent are the change.
Json::Value DeviceStore::saveDevice(const Json::Value& form)
{
    int nSaved = 0;
    for (const std::string& serial : splitSerials(JsonRead::getString(form, "device_sn"))) {
        if (Json::Value* pDevice = device(serial)) {
            applyFields(*pDevice, form);
            ++nSaved;
        }
    }
    // Succeeds when at least one named serial was found; unknown serials among them are skipped
    // without notice.
    return nSaved > 0 ? answerOf(0, "success") : answerOf(1, "device not found");
}

// One line for every device of "data": the line's fields from the form, each device's own
// "session_id" from its element.
Json::Value DeviceStore::saveSessionId(const Json::Value& form)
{
    const Json::Value data = parsedData(form);
    if (!data.isArray())
        return answerOf(1, "data is not a list");
    for (const Json::Value& element : data) {
        if (Json::Value* pDevice = device(JsonRead::getString(element, "device_sn"))) {
            // applyFields runs first so that the element's session_id overrides any session_id the
            // form itself carried.
            applyFields(*pDevice, form);
            (*pDevice)["session_id"] = JsonRead::getString(element, "session_id");
        }
    }
    // Answers success even when no element named a device that is held.
    return answerOf(0, "success");
}

// A line of its own for every device of "data"; "pc_extra" from the form.
Json::Value DeviceStore::batchSaveDevice(const Json::Value& form)
{
    const Json::Value data = parsedData(form);
    if (!data.isArray())
        return answerOf(1, "data is not a list");
    for (const Json::Value& element : data) {
        if (Json::Value* pDevice = device(JsonRead::getString(element, "device_sn"))) {
            // The form's pc_extra is written after applyFields, so it wins over any pc_extra the
            // element sent.
            applyFields(*pDevice, element);
            (*pDevice)["pc_extra"] = JsonRead::getString(form, "pc_extra");
        }
    }
    return answerOf(0, "success");
}

// Uploaded lines replace the rows of the same "session" and join the history.
Json::Value DeviceStore::saveHistory(const Json::Value& form)
{
    const Json::Value data = parsedData(form);
    if (!data.isArray())
        return answerOf(1, "data is not a list");
    for (const Json::Value& element : data) {
        const std::string session = JsonRead::getString(element, "session");
        // Elements that are not objects or that have no session are skipped.
        if (!element.isObject() || session.empty())
            continue;
        bool bReplaced = false;
        // Every row with that session is replaced, not only the first. Uploaded elements are
        // stored as sent, without the encoding that storedHistoryRow gives fixture rows.
        for (Json::Value& row : m_history) {
            if (JsonRead::getString(row, "session") == session) {
                row = element;
                bReplaced = true;
            }
        }
        if (!bReplaced)
            m_history.push_back(element);
    }
    return answerOf(0, "success");
}

Json::Value DeviceStore::history() const
{
    Json::Value answer = answerOf(0, "success");
    // Here ret_data is the array itself, unlike the device list, which nests it under "list".
    answer["ret_data"] = Json::Value(Json::arrayValue);
    for (const Json::Value& row : m_history)
        answer["ret_data"].append(row);
    return answer;
}
