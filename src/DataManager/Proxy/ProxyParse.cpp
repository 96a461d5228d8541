// Turning the JSON arrays of answers, database loads and extraction records into rows.
#include "ProxyManager.h"
#include "ProxyListModel.h"

#include "Interface/GlobleParam.h"
#include "PublicModule/HttpCurl/features/Encryption.h"
#include "PublicModule/HttpCurl/features/JsonRead.h"
#include "PublicModule/HttpCurl/features/NormalJson.h"
#include "PublicModule/HttpCurl/httpBase/WebRecv.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QRandomGenerator>

#include <cstdlib>

namespace {

// One day in seconds. It is the age limit for stored today rows in addStoredToday, and the offset
// that dates the device line history's "Random" entry ahead of every other row.
constexpr qint64 kTodaySeconds = 86400;
// A plan kind compared with a row's ip_time_type. In addStoredToday a row with this plan is kept
// whatever its buy time says.
constexpr int kStaticPlan = 6;
// Compared with the global meal type in addLineRow. When the two match, online and device line
// records get ip_time_type "11" written into their copy.
constexpr int kTrafficPlan = 11;
// Both nowBuyTime and buyTimeSeconds use this format. If they ever differ, every stored buy time
// fails to parse and addStoredToday drops all rows that are not static.
const char* const kBuyTimeFormat = "yyyy-MM-dd hh:mm:ss";

QString textOf(const Json::Value& record, const char* szKey)
{
    return QString::fromStdString(JsonRead::getString(record, szKey));
}

// Narrowed to int, the same width as the seconds that secondsOf returns, so the two can be
// compared and added.
int nowSeconds()
{
    return static_cast<int>(QDateTime::currentSecsSinceEpoch());
}

QString nowBuyTime()
{
    return QDateTime::currentDateTime().toString(QString::fromLatin1(kBuyTimeFormat));
}

// Seconds given as text or as a number; 0 when neither.
int secondsOf(const Json::Value& record, const char* szKey)
{
    // strtoll stops at the first non-digit, so "120s" gives 120, while "" and "abc" give 0.
    return static_cast<int>(std::strtoll(JsonRead::getText(record, szKey).c_str(), nullptr, 10));
}

// The plan kind as a leading decimal number of the text; 0 when there is none.
int planFromText(const Json::Value& record)
{
    // For example "11" gives 11 and "6 days" gives 6. A missing member or a non-numeric lead gives
    // 0.
    return static_cast<int>(
        std::strtol(JsonRead::getText(record, "ip_time_type").c_str(), nullptr, 10));
}

// Reads the plan from an already decoded line. Text is parsed as in planFromText and a number is
// taken as is. Any other case, a missing key included, gives 1 rather than 0, so an empty object
// gives plan 1.
int planFromLine(const QJsonObject& line)
{
    const QJsonValue value = line.value(QStringLiteral("ip_time_type"));
    if (value.isString())
        return static_cast<int>(std::strtol(value.toString().toUtf8().constData(), nullptr, 10));
    return value.isDouble() ? value.toInt() : 1;
}

// With no global parameter instance this is 0, so it never equals kTrafficPlan and the traffic
// rewrite in addLineRow does not happen.
int mealType()
{
    const GlobleParam* pParam = GlobleParam::GetInstance();
    return pParam ? pParam->getMealType() : 0;
}

// The encoded text is base64, so Latin-1 reads it as UTF-8 would, only faster.
QString encodeText(const std::string& strPlain)
{
    const std::string strEncoded = Encryption::GetInstance()->encode(strPlain);
    // The length is passed explicitly, so the whole encoded buffer is converted even if it holds a
    // zero byte.
    return QString::fromLatin1(strEncoded.data(), static_cast<int>(strEncoded.size()));
}

// A stored line record: false when it does not decode to a JSON object.
bool decodeLine(const QString& qstrEncoded, QJsonObject& line)
{
    // line is always overwritten, with an empty object when the text fails to parse or holds an
    // array. The return value is what callers test before using it.
    const std::string strPlain = Encryption::GetInstance()->decode(qstrEncoded.toStdString());
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(strPlain));
    line = document.object();
    return document.isObject();
}

// The object of a record's compact text.
QJsonObject lineOf(const std::string& strText)
{
    // The parser copies what it keeps, so the text is read where it stands.
    return QJsonDocument::fromJson(
               QByteArray::fromRawData(strText.data(), static_cast<int>(strText.size())))
        .object();
}

// The record itself as the row's line, and its compact text encoded.
void encodeRecord(const Json::Value& record, QJsonObject& line, QString& qstrLine)
{
    // One compact text feeds both outputs, so the parsed object and the encoded string stored on
    // the row always describe the same record.
    const std::string strText = toNormalString(record);
    line = lineOf(strText);
    qstrLine = encodeText(strText);
}

// The keys lineKeys() reads from a line, read from the record the line is made from: as
// QJsonValue reads them, a member of another type counts as missing.
ProxyDataBase::LineKeys lineKeysOf(const Json::Value& record)
{
    // expire_time counts only when it is numeric. Text such as "123" yields 0.0, while the text
    // keys come through getString.
    const Json::Value& expire = JsonRead::member(record, "expire_time");
    return {textOf(record, "ip"),     textOf(record, "country"), textOf(record, "state"),
            textOf(record, "city"),   textOf(record, "postal"),  textOf(record, "isp"),
            expire.isNumeric() ? expire.asDouble() : 0.0};
}

// The device lists' "Random" entry: any exit the service picks.
Json::Value randomLine()
{
    // Every text key, ip included, holds the translated word. The entry's key is therefore that
    // word in the device line list and its session hash in the history list, which lets
    // isExistByKey stop a second "Random" row.
    const std::string strRandom = ProxyManager::tr("Random").toStdString();
    Json::Value line(Json::objectValue);
    for (const char* szKey : {"city", "continent", "country", "ip", "isp", "postal", "region",
                              "server", "server_port", "sn", "state", "buy_time"})
        line[szKey] = strRandom;
    // A number here, so planFromText, which reads text or numbers, gives plan 0 for the entry.
    line["ip_time_type"] = 0;
    return line;
}

// A device record as its row keeps it: with its remark decoded.
QJsonObject deviceLine(const Json::Value& record)
{
    // The row's object comes from the record's own compact text. Only remark_decode is added,
    // carrying the decoded remark beside the encoded one.
    QJsonObject line = lineOf(toNormalString(record));
    ProxyManager::setQJsonParamByString(
        line, QStringLiteral("remark_decode"),
        Encryption::GetInstance()->decode(JsonRead::getString(record, "remark")));
    return line;
}

// Buy time text to seconds; -1 when it does not parse.
qint64 buyTimeSeconds(const QString& qstrBuyTime)
{
    const QDateTime dateTime =
        QDateTime::fromString(qstrBuyTime, QString::fromLatin1(kBuyTimeFormat));
    // -1 covers empty and malformed text. addStoredToday treats it as too old.
    return dateTime.isValid() ? dateTime.toSecsSinceEpoch() : -1;
}

} // namespace

// The key of most rows is the MD5 of the user name followed by the IP. The same IP therefore gets
// a different key per user, and with no parameter instance the hash is of the IP alone.
QString ProxyManager::userSession(const QString& qstrIp)
{
    const GlobleParam* pParam = GlobleParam::GetInstance();
    const QString qstrUser = pParam ? pParam->GetUsername() : QString();
    return QString::fromStdString(WebRecv::encode_to_md5((qstrUser + qstrIp).toStdString()));
}

void ProxyManager::beginRarseProxyListData(int)
{
    // Mode 0 makes beginPass clear the online table before the records are filed.
    addDataByJsonArray(takeCache(Cache_ProxyList), Proxy_Online, 0);
}

void ProxyManager::appendRarseProxyListData(int)
{
    // Mode 10 keeps the existing rows. beginPass only empties m_listAppendOnline, which then
    // collects the rows this pass adds.
    addDataByJsonArray(takeCache(Cache_ProxyList), Proxy_Online, 10);
}

void ProxyManager::beginRarseStaticProxyListData(int)
{
    addDataByJsonArray(takeCache(Cache_StaticProxyList), Proxy_StaticOnline, 0);
}

void ProxyManager::beginRarseEquipmentLineListData(int)
{
    // After the rows, endPass adds the "Random" entry if at least one record was filed.
    addDataByJsonArray(takeCache(Cache_EquipmentLineList), Proxy_EquipmentLine, 0);
}

void ProxyManager::appendRarseEquipmentLineListData(int)
{
    addDataByJsonArray(takeCache(Cache_EquipmentLineList), Proxy_EquipmentLine, 10);
}

void ProxyManager::beginRarseLocalTodayListData(int)
{
    // Stored today rows (mode 0). Expired ones are queued in addStoredToday and deleted in
    // endPass.
    addDataByJsonArray(takeCache(Cache_LocalToday), Proxy_Today, 0);
}

void ProxyManager::beginRarseRemoteTodayListData(int)
{
    // Today rows from the service (mode 1). Each new one is queued for storing and written in
    // endPass by runAddData.
    addDataByJsonArray(takeCache(Cache_RemoteToday), Proxy_Today, 1);
}

void ProxyManager::beginParseApiTodayListData(int)
{
    // Extraction results (mode 2). addDataByJsonArray also files each record into the API history
    // with mode 2.
    addDataByJsonArray(takeCache(Cache_ApiToday), Proxy_Today, 2);
}

void ProxyManager::beginRarseLocalFavouriteListData(int)
{
    addDataByJsonArray(takeCache(Cache_LocalFavourite), Proxy_Favorite, 0);
}

void ProxyManager::beginRarseRemoteFavoriteListData(int)
{
    addDataByJsonArray(takeCache(Cache_RemoteFavorite), Proxy_Favorite, 1);
}

void ProxyManager::beginRarseLocalApiHistoryData(int)
{
    addDataByJsonArray(takeCache(Cache_LocalApiHistory), Proxy_ApiHistory, 0);
}

void ProxyManager::beginRarseLocalProgramHistoryData(int)
{
    addDataByJsonArray(takeCache(Cache_LocalProgramHistory), Proxy_ProgramHistory, 0);
}

void ProxyManager::beginParseListDataByProxyType(int enumType, int)
{
    // Only the device and device line history lists are parsed here. Any other type leaves its
    // data untouched.
    if (enumType == Proxy_Equipment || enumType == Proxy_EquipmentLineHistory)
        addDataByJsonArray(takeDataJsonByProxyType(enumType), static_cast<ProxyEnum>(enumType), 0);
    // The selected count is redone after the device table is rebuilt, because beginPass cleared
    // the devices first.
    if (enumType == Proxy_Equipment)
        recountSelectedDevices();
}

void ProxyManager::modifyParseListDataByProxyType(int enumType, int)
{
    // The array is taken before the type check, but only the device list is modified.
    const Json::Value array = takeDataJsonByProxyType(enumType);
    if (enumType == Proxy_Equipment) {
        modifyDataByJsonArray(array, Proxy_Equipment, 0);
        recountSelectedDevices();
    }
}

// Files each record of the array and returns how many became new rows. Records already present
// count neither as filed nor as skipped. *pSkipped, when given, receives the malformed count. The
// model's offers are held for the whole pass and released after endPass, so the model sees the
// pass's rows and endPass's additions together.
int ProxyManager::addDataByJsonArray(const Json::Value& array, ProxyEnum enumType, int nMode,
                                     int* pSkipped)
{
    // The model slot may be null, so every model call below is guarded.
    ProxyListModel* pModel = m_models[static_cast<size_t>(enumType)];
    if (pModel)
        pModel->holdOffers();
    beginPass(enumType, nMode);
    // Grown once instead of step by step through rehashes.
    if (RowTable* pTable = mutableTable(enumType); pTable && array.isArray())
        pTable->reserve(pTable->size() + static_cast<int>(array.size()));
    int nFiled = 0;
    int nMalformed = 0;
    if (array.isArray()) {
        for (const Json::Value& record : array) {
            const Outcome outcome = addDataByJsonObj(record, enumType, nMode);
            nFiled += outcome == Outcome::Filed ? 1 : 0;
            nMalformed += outcome == Outcome::Malformed ? 1 : 0;
            // An extraction today pass files each record twice: as a today row, then as an API
            // history row. The history outcome is not counted, so a record that is new in both
            // lists counts once.
            if (enumType == Proxy_Today && nMode == 2)
                addDataByJsonObj(record, Proxy_ApiHistory, 2);
        }
    }
    if (nMalformed > 0)
        qDebug() << "list" << enumType << "mode" << nMode << ": skipped" << nMalformed
                 << "malformed records";
    if (pSkipped)
        *pSkipped = nMalformed;
    // Runs after the loop, so endPass sees the final table and nFiled. The "Random" entry depends
    // on both.
    endPass(enumType, nMode, nFiled);
    if (pModel)
        pModel->releaseOffers();
    return nFiled;
}

// Prepares the tables or the pending queues of one pass. History lists are not cleared, so stored,
// service and extracted records merge into them through the duplicate checks.
void ProxyManager::beginPass(ProxyEnum enumType, int nMode)
{
    switch (enumType) {
    case Proxy_Online:
    case Proxy_StaticOnline:
    case Proxy_EquipmentLine:
        // An append pass keeps the table and only resets the list that records which rows this
        // pass added.
        if (nMode == 10)
            m_listAppendOnline.clear();
        else
            clearDataByType(enumType);
        break;
    case Proxy_Today:
        // Both queues are emptied before every today pass. Only the one that endPass runs for the
        // mode is then filled and used.
        clearDelete();
        clearAdd();
        break;
    case Proxy_Favorite:
        clearFavoriteAdd();
        break;
    case Proxy_ProgramLine:
    case Proxy_Equipment:
        clearDataByType(enumType);
        break;
    default:
        break;
    }
}

// Finishes a pass after every record is filed: it adds a "Random" entry where one belongs, or runs
// the database work that the record handlers queued for this mode.
void ProxyManager::endPass(ProxyEnum enumType, int nMode, int nFiled)
{
    switch (enumType) {
    case Proxy_EquipmentLine:
        if (nMode != 10 && nFiled > 0)
            addDataByJsonObj(randomLine(), enumType, 0);
        break;
    case Proxy_EquipmentLineHistory:
        // Mode 1 routes the entry to addRandomHistory. It is added only when the history already
        // holds rows.
        if (!table(enumType).isEmpty())
            addDataByJsonObj(randomLine(), enumType, 1);
        break;
    case Proxy_Today:
        if (nMode == 0)
            runDeleteData();
        else if (nMode == 1)
            runAddData();
        else if (nMode == 2)
            runTodaylistCache(0);
        break;
    case Proxy_Favorite:
        if (nMode == 1)
            runFavoriteAddData();
        break;
    case Proxy_ProgramLine:
        setRandomEnablePort(QString());
        break;
    default:
        break;
    }
}

// A record that is not an object is malformed whatever the list. A mode a list does not handle
// returns Present, so the record counts neither as filed nor as skipped.
ProxyManager::Outcome ProxyManager::addDataByJsonObj(const Json::Value& record, ProxyEnum enumType,
                                                     int nMode)
{
    if (!record.isObject())
        return Outcome::Malformed;
    switch (enumType) {
    case Proxy_Online:
    case Proxy_StaticOnline:
    case Proxy_EquipmentLine:
    case Proxy_ProgramLine:
        return addLineRow(record, enumType, nMode);
    case Proxy_Equipment:
        return addDevice(record);
    case Proxy_Today:
        if (nMode == 0)
            return addStoredToday(record);
        if (nMode == 1)
            return addServiceToday(record);
        return nMode == 2 ? addExtractToday(record) : Outcome::Present;
    case Proxy_Favorite:
        if (nMode == 0)
            return addStoredFavorite(record);
        return nMode == 1 ? addServiceFavorite(record) : Outcome::Present;
    case Proxy_ApiHistory:
        if (nMode == 2)
            return addExtractHistory(record);
        return nMode == 0 ? addStoredHistory(record, enumType) : Outcome::Present;
    case Proxy_ProgramHistory:
        return nMode == 0 ? addStoredHistory(record, enumType) : Outcome::Present;
    case Proxy_EquipmentLineHistory:
        if (nMode == 1)
            return addRandomHistory(record);
        return nMode == 0 ? addStoredHistory(record, enumType) : Outcome::Present;
    default:
        return Outcome::Present;
    }
}

// Fills the fields shared by every row type, then hands the row to addData. Line keys are set only
// when the source record is given. Rows rebuilt from a stored encoded line pass null and keep the
// keys they had.
void ProxyManager::completeRow(ProxyDataBase* pRow, const QString& qstrIp, int nIpTimeType,
                               const QString& qstrKey, const QString& qstrLine,
                               const QJsonObject& qjsonLine, const Json::Value* pRecord)
{
    pRow->setIp(qstrIp);
    pRow->setIpTimeType(nIpTimeType);
    pRow->setSession(qstrKey);
    pRow->setLine(qstrLine);
    pRow->setqjsonLine(qjsonLine);
    if (pRecord)
        pRow->setLineKeys(lineKeysOf(*pRecord));
    // bounded(21, 88) excludes the upper bound, so the ping lies between 21 and 87.
    pRow->setPing(QRandomGenerator::global()->bounded(21, 88));
    addData(pRow);
}

bool ProxyManager::isFavoriteKey(const QString& qstrKey) const
{
    // The favorite table is keyed by session hash, so this matches only rows keyed the same way.
    return table(Proxy_Favorite).contains(qstrKey);
}

// Exits of the online (1), static (10), device line (12) and program line (7) lists.
ProxyManager::Outcome ProxyManager::addLineRow(const Json::Value& record, ProxyEnum enumType,
                                               int nMode)
{
    const QString qstrIp = textOf(record, "ip");
    if (qstrIp.isEmpty())
        return Outcome::Malformed;
    const QString qstrKey = enumType == Proxy_EquipmentLine ? qstrIp : userSession(qstrIp);
    // Program lines: a later record replaces the earlier one.
    if (enumType != Proxy_ProgramLine && isExistByKey(qstrKey, enumType))
        return Outcome::Present;
    // The record is copied only when the plan rule changes it.
    const bool bPlanRule = enumType == Proxy_Online || enumType == Proxy_EquipmentLine;
    Json::Value traffic;
    // The rewrite goes into the copy, so the caller's array is never changed. The stored line, the
    // row's object and the plan then all read "11".
    if (bPlanRule && mealType() == kTrafficPlan) {
        traffic = record;
        traffic["ip_time_type"] = "11";
    }
    const Json::Value& line = traffic.isNull() ? record : traffic;
    QJsonObject qjsonLine;
    QString qstrLine;
    encodeRecord(line, qjsonLine, qstrLine);
    // Program lines get their own row type. Every other list here uses ProxyList.
    ProxyDataBase* pRow = enumType == Proxy_ProgramLine
                              ? static_cast<ProxyDataBase*>(new ProgramLine)
                              : new ProxyList;
    pRow->setProxyType(enumType);
    if (enumType == Proxy_Online || enumType == Proxy_StaticOnline)
        pRow->setFavorite(isFavoriteKey(qstrKey));
    completeRow(pRow, qstrIp, planFromText(line), qstrKey, qstrLine, qjsonLine, &line);
    if (nMode == 10 && enumType != Proxy_ProgramLine)
        m_listAppendOnline.append(pRow);
    return Outcome::Filed;
}

ProxyManager::Outcome ProxyManager::addDevice(const Json::Value& record)
{
    const QString qstrKey = textOf(record, "device_sn");
    if (qstrKey.isEmpty())
        return Outcome::Malformed;
    if (isExistByKey(qstrKey, Proxy_Equipment))
        return Outcome::Present;
    // Mode 1 marks a device built from a full list. modifyDevice uses 3 for devices that arrive
    // only in a modification.
    newDevice(qstrKey, deviceLine(record), 1);
    return Outcome::Filed;
}

void ProxyManager::modifyDataByJsonArray(const Json::Value& array, ProxyEnum enumType, int)
{
    if (enumType != Proxy_Equipment)
        return;
    // Cleared even when the array is invalid, so after any call the hash lists only devices added
    // by that call.
    m_hashEquipmentAppend.clear();
    if (!array.isArray())
        return;
    ProxyListModel* pModel = m_models[Proxy_Equipment];
    if (pModel)
        pModel->holdOffers();
    for (const Json::Value& record : array)
        modifyDevice(record);
    if (pModel)
        pModel->releaseOffers();
}

// Updates a known device in place or files an unknown one. New ones are recorded in
// m_hashEquipmentAppend by serial.
void ProxyManager::modifyDevice(const Json::Value& record)
{
    const QString qstrKey = textOf(record, "device_sn");
    if (!record.isObject() || qstrKey.isEmpty())
        return;
    const QJsonObject qjsonLine = deviceLine(record);
    // Rows of the device table are taken to be EquipmentList, the type newDevice builds.
    if (auto* pRow = static_cast<EquipmentList*>(getListDataByKey(qstrKey, Proxy_Equipment))) {
        pRow->setqjsonLine(qjsonLine);
        setEquipmentByJson(pRow, qjsonLine, 2);
        return;
    }
    m_hashEquipmentAppend.insert(qstrKey, newDevice(qstrKey, qjsonLine, 3));
}

// Stored history rows (API 8, program 9, device lines 13) from the database.
ProxyManager::Outcome ProxyManager::addStoredHistory(const Json::Value& record, ProxyEnum enumType)
{
    const QString qstrKey = textOf(record, "session");
    QJsonObject qjsonLine;
    if (qstrKey.isEmpty() || !decodeLine(textOf(record, "line"), qjsonLine))
        return Outcome::Malformed;
    if (isExistByKey(qstrKey, enumType))
        return Outcome::Present;
    auto* pRow = new TodayList;
    pRow->setProxyType(enumType);
    pRow->setBuyTime(qjsonLine.value(QStringLiteral("buy_time")).toString());
    pRow->setCreateTime(secondsOf(record, "create_time"));
    pRow->setUpdateTime(secondsOf(record, "update_time"));
    completeRow(pRow, qjsonLine.value(QStringLiteral("ip")).toString(), planFromLine(qjsonLine),
                qstrKey, textOf(record, "line"), qjsonLine);
    return Outcome::Filed;
}

ProxyManager::Outcome ProxyManager::addExtractHistory(const Json::Value& record)
{
    const QString qstrIp = textOf(record, "ip");
    if (qstrIp.isEmpty())
        return Outcome::Malformed;
    const QString qstrKey = userSession(qstrIp);
    if (isExistByKey(qstrKey, Proxy_ApiHistory))
        return Outcome::Present;
    Json::Value line = record;
    // Use type "3" forces plan 11 into the line before it is encoded, so the encoded line and the
    // row's plan agree.
    if (JsonRead::getText(record, "use_type") == "3")
        line["ip_time_type"] = "11";
    const QString qstrBuyTime = nowBuyTime();
    // The buy time is written into the line itself, so a later stored load of this line reads it
    // back through buyTimeSeconds.
    line["buy_time"] = qstrBuyTime.toStdString();
    QJsonObject qjsonLine;
    QString qstrLine;
    encodeRecord(line, qjsonLine, qstrLine);
    auto* pRow = new TodayList;
    pRow->setProxyType(Proxy_ApiHistory);
    pRow->setPort(textOf(record, "port"));
    pRow->setBuyTime(qstrBuyTime);
    completeRow(pRow, qstrIp, planFromText(line), qstrKey, qstrLine, qjsonLine, &line);
    return Outcome::Filed;
}

// The device line history's "Random" entry, dated a day ahead so that it sorts first.
ProxyManager::Outcome ProxyManager::addRandomHistory(const Json::Value& record)
{
    const QString qstrIp = textOf(record, "ip");
    if (qstrIp.isEmpty())
        return Outcome::Malformed;
    const QString qstrKey = userSession(qstrIp);
    if (isExistByKey(qstrKey, Proxy_EquipmentLineHistory))
        return Outcome::Present;
    QJsonObject qjsonLine;
    QString qstrLine;
    encodeRecord(record, qjsonLine, qstrLine);
    auto* pRow = new TodayList;
    pRow->setProxyType(Proxy_EquipmentLineHistory);
    pRow->setBuyTime(textOf(record, "buy_time"));
    // Create and update time both hold the shifted value. For example, with now at 1000 both are
    // 87400.
    pRow->setCreateTime(nowSeconds() + static_cast<int>(kTodaySeconds));
    pRow->setUpdateTime(pRow->getCreateTime());
    completeRow(pRow, qstrIp, planFromText(record), qstrKey, qstrLine, qjsonLine, &record);
    return Outcome::Filed;
}

ProxyManager::Outcome ProxyManager::addStoredToday(const Json::Value& record)
{
    const QString qstrKey = textOf(record, "session");
    QJsonObject qjsonLine;
    if (qstrKey.isEmpty() || !decodeLine(textOf(record, "line"), qjsonLine))
        return Outcome::Malformed;
    // A record already present only refreshes its favorite flag, since favorites may have loaded
    // after it.
    if (ProxyDataBase* pOld = getListDataByKey(qstrKey, Proxy_Today)) {
        pOld->setFavorite(isFavoriteKey(qstrKey));
        return Outcome::Present;
    }
    const int nPlan = planFromLine(qjsonLine);
    const QString qstrBuyTime = qjsonLine.value(QStringLiteral("buy_time")).toString();
    const qint64 nBought = buyTimeSeconds(qstrBuyTime);
    // Static exits stay whatever their age; a renewal keeps the old expiry.
    if (nPlan != kStaticPlan && (nBought < 0 || nowSeconds() - nBought > kTodaySeconds)) {
        addDeleteData(record);
        return Outcome::Present;
    }
    auto* pRow = new TodayList;
    pRow->setBuyTime(qstrBuyTime);
    pRow->setCreateTime(secondsOf(record, "create_time"));
    pRow->setUpdateTime(secondsOf(record, "update_time"));
    QString qstrPort = QString::fromStdString(JsonRead::getText(record, "port"));
    // A stored port of "0" means no port, and the row gets an empty one.
    if (qstrPort == QLatin1String("0"))
        qstrPort.clear();
    pRow->setPort(qstrPort);
    pRow->setFavorite(isFavoriteKey(qstrKey));
    // The port bind is updated before completeRow, with the row's online state at that point.
    updatePortBind(qstrKey, qstrPort, qjsonLine, pRow->getOnline());
    completeRow(pRow, qjsonLine.value(QStringLiteral("ip")).toString(), nPlan, qstrKey,
                textOf(record, "line"), qjsonLine);
    return Outcome::Filed;
}

ProxyManager::Outcome ProxyManager::addServiceToday(const Json::Value& record)
{
    const QString qstrKey = textOf(record, "session");
    QJsonObject qjsonLine;
    if (qstrKey.isEmpty() || !decodeLine(textOf(record, "line"), qjsonLine))
        return Outcome::Malformed;
    if (ProxyDataBase* pOld = getListDataByKey(qstrKey, Proxy_Today)) {
        pOld->setFavorite(isFavoriteKey(qstrKey));
        return Outcome::Present;
    }
    // The buy time is blanked, and the line is re-encoded from the changed object. The row and the
    // queued record therefore carry that text, not the one received.
    qjsonLine.insert(QStringLiteral("buy_time"), QString());
    const QString qstrLine = encodeText(JsonToQStr(qjsonLine).toStdString());
    auto* pRow = new TodayList;
    pRow->setFavorite(isFavoriteKey(qstrKey));
    updatePortBind(qstrKey, QString(), qjsonLine, pRow->getOnline());
    completeRow(pRow, qjsonLine.value(QStringLiteral("ip")).toString(), planFromLine(qjsonLine),
                qstrKey, qstrLine, qjsonLine);
    // Queued for storing and written by runAddData when endPass closes the mode 1 pass.
    // create_time is copied as received, without conversion.
    Json::Value stored(Json::objectValue);
    stored["session"] = qstrKey.toStdString();
    stored["port"] = "";
    stored["line"] = qstrLine.toStdString();
    stored["create_time"] = JsonRead::member(record, "create_time");
    stored["update_time"] = pRow->getUpdateTime();
    addAddData(stored);
    return Outcome::Filed;
}

ProxyManager::Outcome ProxyManager::addExtractToday(const Json::Value& record)
{
    const QString qstrIp = textOf(record, "ip");
    if (qstrIp.isEmpty())
        return Outcome::Malformed;
    const QString qstrKey = userSession(qstrIp);
    if (ProxyDataBase* pOld = getListDataByKey(qstrKey, Proxy_Today)) {
        pOld->setFavorite(isFavoriteKey(qstrKey));
        return Outcome::Present;
    }
    Json::Value line = record;
    if (JsonRead::getText(record, "use_type") == "3")
        line["ip_time_type"] = "11";
    const QString qstrBuyTime = nowBuyTime();
    line["buy_time"] = qstrBuyTime.toStdString();
    QJsonObject qjsonLine;
    QString qstrLine;
    encodeRecord(line, qjsonLine, qstrLine);
    const QString qstrPort = textOf(record, "port");
    auto* pRow = new TodayList;
    pRow->setPort(qstrPort);
    pRow->setBuyTime(qstrBuyTime);
    pRow->setFavorite(isFavoriteKey(qstrKey));
    // The port is released before it is bound to this key. Reversing the two calls would release
    // the bind just made.
    releasePortBind(qstrPort, 0);
    updatePortBind(qstrKey, qstrPort, qjsonLine, pRow->getOnline());
    completeRow(pRow, qstrIp, planFromText(line), qstrKey, qstrLine, qjsonLine, &line);
    // Unlike addServiceToday, the queued record also carries the IP and the port.
    Json::Value stored(Json::objectValue);
    stored["ip"] = qstrIp.toStdString();
    stored["session"] = qstrKey.toStdString();
    stored["port"] = qstrPort.toStdString();
    stored["line"] = qstrLine.toStdString();
    stored["create_time"] = pRow->getCreateTime();
    stored["update_time"] = pRow->getUpdateTime();
    addAddData(stored);
    return Outcome::Filed;
}

// The remark is kept as stored. Only device lines decode theirs.
ProxyManager::Outcome ProxyManager::addStoredFavorite(const Json::Value& record)
{
    const QString qstrKey = textOf(record, "session");
    QJsonObject qjsonLine;
    if (qstrKey.isEmpty() || !decodeLine(textOf(record, "line"), qjsonLine))
        return Outcome::Malformed;
    if (isExistByKey(qstrKey, Proxy_Favorite))
        return Outcome::Present;
    auto* pRow = new FavoriteList;
    pRow->setRemark(textOf(record, "remark"));
    pRow->setFavorite(true);
    pRow->setCreateTime(secondsOf(record, "create_time"));
    pRow->setUpdateTime(secondsOf(record, "update_time"));
    completeRow(pRow, qjsonLine.value(QStringLiteral("ip")).toString(), planFromLine(qjsonLine),
                qstrKey, textOf(record, "line"), qjsonLine);
    return Outcome::Filed;
}

ProxyManager::Outcome ProxyManager::addServiceFavorite(const Json::Value& record)
{
    const QString qstrIp = textOf(record, "line_ip");
    if (qstrIp.isEmpty())
        return Outcome::Malformed;
    const QString qstrKey = userSession(qstrIp);
    if (isExistByKey(qstrKey, Proxy_Favorite))
        return Outcome::Present;
    const QString qstrLine = textOf(record, "line_info");
    QJsonObject qjsonLine;
    // The decode result is not checked. A line that fails to decode still files a row with an
    // empty object, and then planFromLine gives plan 1.
    decodeLine(qstrLine, qjsonLine);
    auto* pRow = new FavoriteList;
    pRow->setRemark(textOf(record, "remark"));
    pRow->setFavorite(true);
    completeRow(pRow, qstrIp, planFromLine(qjsonLine), qstrKey, qstrLine, qjsonLine);
    Json::Value stored(Json::objectValue);
    stored["session"] = qstrKey.toStdString();
    stored["line"] = qstrLine.toStdString();
    stored["remark"] = pRow->getRemark().toStdString();
    stored["create_time"] = JsonRead::member(record, "create_time");
    stored["update_time"] = pRow->getUpdateTime();
    // Queued for storing and written by runFavoriteAddData when endPass closes the mode 1 pass.
    addFavoriteAddData(stored);
    return Outcome::Filed;
}
