#include "PublicModule/HttpCurl/httpBase/HttpRecv.h"

#include "BuildConfig.h"
#include "PublicModule/HttpCurl/features/JsonRead.h"
#include "PublicModule/HttpCurl/httpBase/CacheFolder.h"
#include "PublicModule/HttpCurl/httpBase/HTTPEvent_KX.h"
#include "PublicModule/HttpCurl/qtsingleapplication/CApp.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>

#include <algorithm>
#include <climits>

#include <sys/stat.h>

namespace {

// A test endpoint from the environment wins over the built-in one.
std::string testEndpoint(const char* szVariable, const char* szBuiltIn)
{
    const QString qstrValue = qEnvironmentVariable(szVariable);
    return qstrValue.isEmpty() ? std::string(szBuiltIn) : qstrValue.toStdString();
}

std::string requestUrl(const HTTPEvent_KX* pEvent)
{
    return pEvent->m_strDomain + pEvent->m_strInterface;
}

// A "/" would lead out of the program folder. A control character (a line feed, say), a
// line or paragraph separator or a mark that turns the direction of the text around would
// garble or disguise the name in every listing of it.
bool isUnfitInName(QChar c)
{
    switch (c.direction()) {
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        break;
    }
    const QChar::Category category = c.category();
    return c == QLatin1Char('/') || category == QChar::Other_Control ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

// "<name>.error" while that fits in a file name. A longer one keeps as much of its start as
// fits beside a digest of the whole, so that addresses alike at the start keep apart.
QString errorFileName(const QString& qstrName)
{
    const QString qstrEnding = QStringLiteral(".error");
    if (QFile::encodeName(qstrName + qstrEnding).size() <= NAME_MAX)
        return qstrName + qstrEnding;
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(qstrName), QCryptographicHash::Sha256);
    const QString qstrTail = QLatin1Char('_') + QString::fromLatin1(digest.toHex()) + qstrEnding;
    QString qstrCut = qstrName.left(NAME_MAX);
    while (QFile::encodeName(qstrCut + qstrTail).size() > NAME_MAX ||
           qstrCut.at(qstrCut.size() - 1).isHighSurrogate())
        qstrCut.chop(1);
    return qstrCut + qstrTail;
}

constexpr std::size_t kMaxDiagnosticBytes = 64 * 1024;

// An answer as one line of ASCII (non-ASCII escaped), cut so that no answer floods the log.
std::string diagnosticText(const Json::Value& answer)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    std::string strText = Json::writeString(builder, answer);
    if (strText.size() > kMaxDiagnosticBytes) {
        const std::string strNote =
            " ... [cut: " + std::to_string(strText.size()) + " bytes in all]";
        strText.resize(kMaxDiagnosticBytes);
        strText += strNote;
    }
    return strText;
}

// An answer that may carry credentials is logged without its payload.
Json::Value loggableAnswer(const HTTPEvent_KX* pEvent)
{
    Json::Value answer = pEvent->m_jsValue;
    if (pEvent->m_bSecretAnswer && answer.isObject())
        answer.removeMember("ret_data");
    return answer;
}

} // namespace

HttpRecv::HttpRecv()
{
    GetArguments();
    InitStaticData();
}

HttpRecv* HttpRecv::GetInstance()
{
    return dynamic_cast<HttpRecv*>(g_pWebRecv);
}

void HttpRecv::PostEvent(HTTPEvent_KX* pEvent)
{
    qDebug() << "Interface:" << requestUrl(pEvent).c_str() << "Success";
    if (pEvent->m_nParam1 != 0 && diagnosticsPrinted())
        qDebug() << "Result:" << diagnosticText(loggableAnswer(pEvent)).c_str();
    if (pEvent->m_nCmd == kDomainLookupCmd) {
        pEvent->m_nParam1 = 0;
        slotGetDomain(pEvent->m_jsValue);
    }
    PostEventInterfaceBase(pEvent);
}

void HttpRecv::PostEventError(HTTPEvent_KX* pEvent)
{
    const std::string strUrl = requestUrl(pEvent);
    qDebug() << "PostEventError<->Interface" << strUrl.c_str() << "Failed";
    const std::string strBody = pEvent->m_strValue;
    // A download left to another one writing its file asked nothing: it is no failed request.
    if (pEvent->m_nParam1 != 0 && !pEvent->m_bSecretAnswer && !pEvent->m_bDropped) {
        qDebug() << strBody.c_str();
        saveErrorFile(strUrl, strBody);
    }
    if (pEvent->m_nCmd == kDomainLookupCmd) {
        saveErrorFile("GetDomian", strUrl + ":\n" + strBody);
        PostEvent(pEvent);
    }
    PostEventInterfaceErrorBase(pEvent);
}

void HttpRecv::saveErrorFile(const std::string& strName, const std::string& strText)
{
    QString qstrFitName = StrToQstr(strName);
    std::replace_if(qstrFitName.begin(), qstrFitName.end(), isUnfitInName, QLatin1Char('_'));
    const QString qstrFolder = StrToQstr(GetCurrentExe());
    const QString qstrName = errorFileName(qstrFitName);
    const bool bSaved = CacheFolder(qstrFolder).write(qstrName, QByteArray(strText.c_str()),
                                                      S_IRUSR | S_IWUSR);
    qDebug() << qstrFolder + "/" + qstrName << (bSaved ? " Save Success" : " Save Failed");
}

void HttpRecv::SetDownloadProgress(long dlNow, long dlTotal, long dlSpeed, int nPos)
{
    qDebug() << "SetDownloadProgress<-->dlNow:" << dlNow << "<-->dlTotal:" << dlTotal;
    qDebug() << "dlSpeed:" << dlSpeed;
    qDebug() << "nPos:" << nPos;
    SetDownloadProgressInterfaceBase(dlNow, dlTotal, dlSpeed, nPos);
}

void HttpRecv::SetDownloadEvent(HTTPEvent_KX* pEvent)
{
    SetDownloadEventInterfaceBase(pEvent);
}

void HttpRecv::PostEventInterfaceBase(HTTPEvent_KX*)
{
    qDebug() << "HttpRecv<->PostEventInterfaceBase...";
}

void HttpRecv::PostEventInterfaceErrorBase(HTTPEvent_KX*)
{
    qDebug() << "HttpRecv<->PostEventInterfaceErrorBase...";
}

void HttpRecv::SetDownloadProgressInterfaceBase(long, long, long, int)
{
    qDebug() << "HttpRecv<->SetDownloadProgressInterfaceBase...";
}

void HttpRecv::SetDownloadEventInterfaceBase(HTTPEvent_KX*)
{
    qDebug() << "HttpRecv<->SetDownloadEventInterfaceBase...";
}

void HttpRecv::slotGetDomain(Json::Value answer)
{
    std::string strLogin;
    std::string strLog;
    std::string strVip;
    const std::string strLocal = "127.0.0.1";
    if (!answer.isNull())
        strLog = Decode(JsonRead::getText(answer, "log"));
    if (IsTestServer()) {
        strLogin = testEndpoint("QEL_TEST_API_URL", QEL_TEST_API_URL);
        strVip = testEndpoint("QEL_TEST_RES_URL", QEL_TEST_RES_URL);
    } else {
        strLogin = QEL_API_URL;
        strVip = QEL_RES_URL;
    }
    qDebug() << ("strLogin:" + strLogin).c_str();
    SetLoginDomian(strLogin);
    qDebug() << ("strLog:" + strLog).c_str();
    SetLogDomian(strLog);
    qDebug() << ("strVip:" + strVip).c_str();
    SetVipDomian(strVip);
    SetLocalDomian(strLocal);
}
