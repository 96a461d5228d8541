/*
 * Requests the URL settings and the side bar columns from the service, then handles their answers
 * and the picture downloads they lead to. slotGetUrl copies help links and the banned-process list
 * into GlobleParam, stores the carousel and sign-in image sets in SearchManager, and passes the
 * answer to DownloadManager for the middle images. slotGetColumn applies the column array to
 * GlobleParam, fetches each distinct icon once into the "column" cache folder and writes the same
 * JSON text as the side bar cache. The download answers tell the screen to reload, but carousel
 * and middle pictures only after keepCachedFile accepts them within kPictureMaxBytes.
 */
#include "Interface/InterfaceRecv.h"

#include "DataManager/Download/DownloadManager.h"
#include "DataManager/Search/SearchManager.h"
#include "Interface/GlobleParam.h"
#include "PublicModule/HttpCurl/InterfaceBase/UiCodes.h"
#include "PublicModule/HttpCurl/features/JsonRead.h"
#include "PublicModule/HttpCurl/httpBase/CacheFolder.h"

#include <QDebug>
#include <QJsonDocument>
#include <QStringList>

namespace {

// An icon already on disk is not fetched again; a changed icon comes with a new file name.
constexpr int kKeepExistingFile = 0;
const char* const kColumnFolder = "column";

} // namespace

void InterfacePost::pushGetUrl(int nValue)
{
    sendRequest(newRequest(URL_RESULT, "url接口", "/api/account/get_url", nValue));
}

void InterfacePost::pushGetColumn(int nValue)
{
    sendRequest(newRequest(COLUMN_RESULT, "get side column", "/api/client/get_column_v2", nValue));
}

void InterfacePost::pushDownloadSidePic(const QString& url, int)
{
    if (url.isEmpty())
        return;
    // The cached file is named after the URL's file name, so a URL without one cannot be stored
    // and is only logged.
    const QString qstrName = CacheFolder::fileNameOf(url);
    if (qstrName.isEmpty()) {
        qDebug() << "side bar icon without a file name:" << url;
        return;
    }
    // kKeepExistingFile leaves an icon that is already on disk in place. The final true marks it
    // as a picture, so CurlDownloadFile caps its size and accepts images only. The unnamed int
    // parameter is ignored.
    CurlDownloadFile(QstrToStr(url), QstrToStr(qstrName), kColumnFolder, COLUMN_DOWNLOAD_RESULT,
                     kKeepExistingFile, std::string(), true);
}

void InterfaceRecv::slotGetUrl(HTTPEvent_KX* pEvent)
{
    qDebug() << "slotGetUrl:";
    // Any code but 0, including -1 for an answer that is not an object, keeps every earlier
    // setting.
    if (answerCode(pEvent) != 0)
        return;
    const Json::Value& retData = JsonRead::member(pEvent->m_jsValue, "ret_data");
    if (!retData.isObject())
        return;

    if (GlobleParam* pParam = GlobleParam::GetInstance()) {
        pParam->setForgetPassUrl(answerText(retData, "reset_pass_url"));
        pParam->setCdkHelpUrl(answerText(retData, "cdk_help_url"));
        pParam->setProgramSettingUrl(answerText(retData, "proxy_help_url"));
        // Unlike the three links above, which are set even when empty, the Google link changes
        // only when the answer gives one.
        const QString qstrGoogleLoginUrl = answerText(retData, "google_login_url");
        if (!qstrGoogleLoginUrl.isEmpty())
            pParam->setGoogleLoginUrl(qstrGoogleLoginUrl);
    }
    parseBanProcess(retData, 0);

    const Json::Value& carousel = JsonRead::member(retData, "pc_qt_middle_img_rotation");
    // Each rotation set is stored only when it is an array, and the screen is told only for the
    // set that changed.
    if (carousel.isArray()) {
        SearchManager::GetInstance()->setCarouselDataJson(carousel, 0);
        emit signal_SetUiData(kUiCarouselImages, QString(), 0);
    }
    const Json::Value& signInImages = JsonRead::member(retData, "pc_login_img_rotation");
    if (signInImages.isArray()) {
        SearchManager::GetInstance()->setLoginImgDataJson(signInImages, 0);
        emit signal_SetUiData(kUiSignInImages, QString(), 0);
    }
    DownloadManager::GetInstance()->addMiddleImgByJson(retData, 0);
}

// Entries without a process name are left out: an empty name would match nothing useful.
void InterfaceRecv::parseBanProcess(Json::Value retData, int)
{
    // A missing or non-array "ban_process" keeps the earlier list, while an array without names
    // sets an empty one. For example, [{"process":"a.exe"},{"x":1},{"process":"b.exe"}] gives
    // "a.exe,b.exe".
    const Json::Value& banned = JsonRead::member(retData, "ban_process");
    if (!banned.isArray())
        return;
    QStringList names;
    for (const Json::Value& entry : banned) {
        const QString qstrName = answerText(entry, "process");
        if (!qstrName.isEmpty())
            names.append(qstrName);
    }
    if (GlobleParam* pParam = GlobleParam::GetInstance())
        pParam->setBanProcess(names.join(QLatin1Char(',')));
}

void InterfaceRecv::slotGetColumn(HTTPEvent_KX* pEvent)
{
    if (answerCode(pEvent) != 0)
        return;
    const Json::Value& retData = JsonRead::member(pEvent->m_jsValue, "ret_data");
    if (!retData.isArray())
        return;
    // The array is turned into styled text once; that text feeds both QJsonDocument for
    // GlobleParam and the cache file written below.
    std::string strStyled = retData.toStyledString();
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(strStyled));
    if (!doc.isArray()) {
        qDebug() << "数据解析有误";
        return;
    }

    // Entries may share an icon; two transfers into one file would spoil it.
    QStringList icons;
    if (GlobleParam* pParam = GlobleParam::GetInstance()) {
        // Example: entries with icons A, B and A give two downloads, A and B.
        pParam->applySideBar(doc.array(), [&icons](const QString& qstrUrl) {
            if (!icons.contains(qstrUrl))
                icons.append(qstrUrl);
        });
    }
    for (const QString& qstrUrl : icons)
        pushDownloadSidePic(qstrUrl);

    // The cache is written after the downloads are queued, and a failed write is only logged.
    if (!GlobleParam::saveSideBar(std::move(strStyled)))
        qDebug() << "side bar cache not written:" << GlobleParam::sideBarCachePath();
}

void InterfaceRecv::slotpushDownloadSidePic(HTTPEvent_KX*)
{
    // Runs once for each finished icon; the record's contents are not read.
    emit signal_SetUiData(kUiSideBarIcon, QString(), 0);
}

// The picture joins the slides of its carousel the moment it is there.
void InterfaceRecv::slotDownCarouselImage(HTTPEvent_KX* pEvent)
{
    // A picture that keepCachedFile refuses leaves the shown slides unchanged.
    if (keepCachedFile(StrToQstr(pEvent->m_strFilePath), kPictureMaxBytes))
        SearchManager::GetInstance()->refreshShownImages();
}

void InterfaceRecv::slotDownMidImage(HTTPEvent_KX* pEvent)
{
    if (keepCachedFile(StrToQstr(pEvent->m_strFilePath), kPictureMaxBytes))
        emit signal_SetUiData(kUiMiddleImage, QString(), 0);
}
