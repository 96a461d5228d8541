/*
 * Registers the application's C++ types with QML and runs the steps at the start and end of the
 * app's life. Registration has to happen before QML that imports these modules is loaded, or the
 * imports fail. InitApp removes partial saves before anything saves, and ExitApp saves the
 * settings for quits that close no window.
 */
#include "AppCustom.h"

#include "DataManager/Download/DownloadManager.h"
#include "DataManager/Language/LanguageManager.h"
#include "DataManager/ListModel/BrowserWndModel.h"
#include "DataManager/ListModel/ServiceListModels.h"
#include "DataManager/Proxy/ProxyManager.h"
#include "DataManager/Paint/PaintItem.h"
#include "DataManager/Search/SearchManager.h"
#include "Interface/GlobleParam.h"
#include "Interface/InterfaceRecv.h"
#include "Interface/ProxyGoProxy.h"
#include "PublicModule/HttpCurl/httpBase/WebRecv.h"
#include "PublicModule/HttpCurl/registerBase/FieldCheck.h"
#include "PublicModule/HttpCurl/registerBase/LineDraw.h"

#include <QDebug>
#include <QtQml/qqml.h>

void CAppCustom::RegisterCpp()
{
    qDebug() << "AppCustom<->RegisterCpp";
    // QML creates plain types once per use. The singletons come from their factory functions, and
    // each engine shares one object per singleton.
    qmlRegisterType<InterfaceRecv>("Curl.InterfaceRecv", 1, 0, "CurlInterfaceRecv");
    qmlRegisterType<GlobleParam>("Globle.Param", 1, 0, "GlobleParam");
    qmlRegisterSingletonType<LanguageManager>("Language.Param", 1, 0, "LanguageManager",
                                              virtualLanguageManager);
    qmlRegisterSingletonType<ProxyManager>("Proxy.Param", 1, 0, "ProxyManager",
                                           virtualProxyManager);
    qmlRegisterSingletonType<SearchManager>("Search.Param", 1, 0, "SearchManager",
                                            virtualSearchManager);
    qmlRegisterSingletonType<DownloadManager>("Download.Param", 1, 0, "DownloadManager",
                                              virtualDownloadManager);
    qmlRegisterSingletonType<ProxyGoProxy>("QelProxy.Param", 1, 0, "ProxyGoProxy",
                                           virtualProxyGoProxy);
    // Each engine that asks for FieldCheck gets a new object from this factory, which the engine
    // then owns.
    qmlRegisterSingletonType<FieldCheck>("Field.Check", 1, 0, "FieldCheck",
                                         [](QQmlEngine*, QJSEngine*) -> QObject* {
                                             return new FieldCheck;
                                         });
    qmlRegisterType<LineDraw>("System.Line", 1, 0, "SystemLine");
    qmlRegisterType<PaintItem>("PaintItemModule", 1, 0, "PaintItem");
    // The three list models share one module name and version, so a single import gives QML all of
    // them.
    qmlRegisterType<NoticeListModel>("Data.ListModel", 1, 0, "NoticeListModel");
    qmlRegisterType<FeedbackCategoryModel>("Data.ListModel", 1, 0, "FeedbackCategoryModel");
    qmlRegisterType<BrowserWndModel>("Data.ListModel", 1, 0, "BrowserWndModel");
}

// Before any save of this run: what a save cut short by a kill or a crash left is removed.
void CAppCustom::InitApp()
{
    qDebug() << "AppCustom<->InitApp";
    WebRecv::removeSaveLeftovers();
}

// A quit by the tray or by a signal closes no window, so the settings are saved here; after
// the window's own save this does nothing.
void CAppCustom::ExitApp()
{
    if (GlobleParam* pParam = GlobleParam::GetInstance())
        pParam->clearConfig();
}
