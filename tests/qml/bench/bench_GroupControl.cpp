// The group control page's actions with N devices, each timed on the GUI thread from the
// action to the window's next frame and the events that frame left posted: the real page
// (RectEquipment.qml) with its bindings over the real ProxyManager and its device model,
// shown in a window offscreen with the software Qt Quick backend. The actions: tick all (the
// header box clicked), untick all (clicked again), a refresh (175) bringing N devices the
// page does not hold yet (their sign-in times scattered among the held ones'), a refresh
// with the same N, the first list (173 onto an empty page), and Refresh (123, which clears
// the page, then the answer's 173). Beside each size the plain work: JsonCpp parsing the
// device list answer's text of N devices, and N row objects made with the fields the parser
// fills. Repetitions of all of them are interleaved; at the end each action's ratio to the
// plain work of its size, the median of the ratios repetition by repetition.
// Usage:
//   build/bin/bench_GroupControl [--sizes=N[,N...]] [Google Benchmark options]
// Sizes default to 1000,5000,20000 (a benchmark's name ends in its size, so
// --benchmark_filter='/1000$' picks one); 5 repetitions unless told otherwise.
#include "AppCustom.h"
#include "DataManager/Proxy/ProxyListModel.h"
#include "DataManager/Proxy/ProxyManager.h"
#include "DeviceGenerator.h"
#include "Interface/GlobleParam.h"
#include "PublicModule/Driver/UiDriver.h"
#include "PublicModule/HttpCurl/features/Encryption.h"
#include "PublicModule/HttpCurl/features/JsonRead.h"
#include "PublicModule/HttpCurl/features/NormalJson.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMouseEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

constexpr int kFrameLimitMs = 600000;
constexpr int kListType = 11;

// The device lists of one size: N devices, the same N and N more, and the answer text of N.
struct Lists
{
    Json::Value held, grown;
    std::string text;
};

const Lists& listsOf(int nDevices)
{
    static std::map<int, Lists> lists;
    auto found = lists.find(nDevices);
    if (found == lists.end()) {
        Lists made{DeviceGenerator::devices(0, nDevices), DeviceGenerator::devices(0, 2 * nDevices),
                   {}};
        Json::Value answer;
        answer["code"] = 0;
        answer["msg"] = "success";
        answer["ret_data"]["list"] = made.held;
        made.text = toNormalString(answer);
        found = lists.emplace(nDevices, std::move(made)).first;
    }
    return found->second;
}

class Page
{
public:
    Page(QQmlApplicationEngine& engine, QQuickWindow& window)
        : m_driver(engine, {}), m_window(window),
          m_pModel(ProxyManager::GetInstance()->listModel(kListType))
    {
    }

    QQuickItem* item(const char* szName) const
    {
        return qobject_cast<QQuickItem*>(m_driver.find(QString::fromLatin1(szName)));
    }

    int rows() const { return m_pModel->count(); }

    // A UI message of the service object, through the window's routing.
    void send(int nType, const char* szText, int nValue)
    {
        QMetaObject::invokeMethod(&m_window, "route", Q_ARG(QVariant, nType),
                                  Q_ARG(QVariant, QString::fromLatin1(szText)),
                                  Q_ARG(QVariant, nValue));
    }

    // The device list the next answer brings, as the request's thread leaves it.
    static void answerWith(const Json::Value& list)
    {
        ProxyManager::GetInstance()->setDataJsonByProxyType(list, kListType);
    }

    bool click(const char* szName)
    {
        QQuickItem* pItem = item(szName);
        if (!pItem)
            return false;
        const QPointF point = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, point, point, m_window.mapToGlobal(point.toPoint()),
                              Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(&m_window, &event);
        }
        return true;
    }

    // The window's next frame (drawn on this thread by the software backend: the list's
    // delegates are made as it is prepared), then the events left posted. False when no frame
    // came within the bound.
    bool settle()
    {
        QEventLoop loop;
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(kFrameLimitMs, &loop, [&loop] { loop.exit(1); });
        m_window.update();
        const bool bFramed = loop.exec() == 0;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return bFramed;
    }

    // Refresh as the page sends it (123 clears the list), and the request going out.
    bool askRefresh(int nValue)
    {
        send(123, "restart", 1);
        send(172, "unenable", nValue);
        return settle();
    }

    // The answer of a list request: rebuilt (173) or updated in place (175).
    bool answered(int nType, int nValue)
    {
        send(nType, "success", kListType);
        send(174, "enable", nValue);
        return settle();
    }

    // The page holding the N devices, none ticked.
    bool hold(int nDevices)
    {
        const bool bAsked = askRefresh(0);
        answerWith(listsOf(nDevices).held);
        return bAsked && answered(173, 0) && rows() == nDevices;
    }

private:
    UiDriver m_driver;
    QQuickWindow& m_window;
    ProxyListModel* m_pModel;
};

Page* g_pPage = nullptr;

int selected()
{
    return GlobleParam::GetInstance()->getSelectedDevice();
}

// Runs the timed part of a one-iteration benchmark; its set-up before it is not timed.
template <typename Timed> void once(benchmark::State& state, bool bReady, Timed timed)
{
    for (auto _ : state) {
        if (!bReady || !timed())
            state.SkipWithError("the page did not get there");
    }
}

void tickAll(benchmark::State& state)
{
    const int nDevices = int(state.range(0));
    once(state, g_pPage->hold(nDevices), [nDevices] {
        return g_pPage->click("headTick") && g_pPage->settle() && selected() == nDevices;
    });
}

void untickAll(benchmark::State& state)
{
    const int nDevices = int(state.range(0));
    const bool bReady = g_pPage->hold(nDevices) && g_pPage->click("headTick") &&
                        g_pPage->settle() && selected() == nDevices;
    once(state, bReady, [] {
        return g_pPage->click("headTick") && g_pPage->settle() && selected() == 0;
    });
}

// The timer's refresh (request value 1), its answer the list given.
void refreshInPlace(benchmark::State& state, const Json::Value& list, int nDevices)
{
    bool bReady = g_pPage->hold(nDevices);
    g_pPage->send(172, "unenable", 1);
    Page::answerWith(list);
    once(state, bReady, [&list] {
        return g_pPage->answered(175, 1) && g_pPage->rows() == int(list.size());
    });
}

void refreshNew(benchmark::State& state)
{
    refreshInPlace(state, listsOf(int(state.range(0))).grown, int(state.range(0)));
}

void refreshSame(benchmark::State& state)
{
    refreshInPlace(state, listsOf(int(state.range(0))).held, int(state.range(0)));
}

void firstList(benchmark::State& state)
{
    const int nDevices = int(state.range(0));
    const bool bReady = g_pPage->askRefresh(0);
    Page::answerWith(listsOf(nDevices).held);
    once(state, bReady, [nDevices] {
        return g_pPage->answered(173, 0) && g_pPage->rows() == nDevices;
    });
}

// The Refresh button's two parts on the GUI thread, the request's wait between them not
// timed.
void refresh(benchmark::State& state)
{
    const int nDevices = int(state.range(0));
    const bool bReady = g_pPage->hold(nDevices);
    once(state, bReady, [&state, nDevices] {
        const bool bAsked = g_pPage->askRefresh(2);
        state.PauseTiming();
        Page::answerWith(listsOf(nDevices).held);
        state.ResumeTiming();
        return bAsked && g_pPage->answered(173, 2) && g_pPage->rows() == nDevices;
    });
}

// The device fields as the parser fills them from one record.
void fillRow(EquipmentList& row, const Json::Value& record)
{
    QJsonObject line;
    for (auto it = record.begin(); it != record.end(); ++it)
        line.insert(QString::fromStdString(it.name()),
                    it->isString() ? QJsonValue(QString::fromStdString(it->asString()))
                                   : QJsonValue(it->asDouble()));
    line.insert(QStringLiteral("remark_decode"),
                QString::fromStdString(
                    Encryption::GetInstance()->decode(JsonRead::getString(record, "remark"))));
    QJsonObject operate = QJsonDocument::fromJson(
                              QByteArray::fromStdString(JsonRead::getString(record, "pc_extra")))
                              .object();
    ProxyManager::checkOperateQJsonObj(operate);
    row.setSession(QString::fromStdString(JsonRead::getString(record, "device_sn")));
    row.setqjsonLine(line);
    row.setJsonOperate(operate);
    row.setIsProxy(JsonRead::getInt(record, "proxy_status") == 1);
    row.setIsBindLine(!JsonRead::getString(record, "ip_sn").empty());
    row.setLastLoginTime(JsonRead::getInt(record, "last_login_time"));
}

void plainWork(benchmark::State& state)
{
    const std::string& text = listsOf(int(state.range(0))).text;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    for (auto _ : state) {
        Json::Value answer;
        std::string strErrors;
        reader->parse(text.data(), text.data() + text.size(), &answer, &strErrors);
        const Json::Value& list = JsonRead::getArray(JsonRead::member(answer, "ret_data"), "list");
        std::vector<std::unique_ptr<EquipmentList>> rows;
        rows.reserve(list.size());
        for (const Json::Value& record : list) {
            rows.push_back(std::make_unique<EquipmentList>());
            fillRow(*rows.back(), record);
        }
        state.PauseTiming();
        if (int(rows.size()) != state.range(0))
            state.SkipWithError("the text did not hold the devices");
        rows.clear();
        state.ResumeTiming();
    }
}

// The console's table, then each action's ratio to the plain work of its size, repetition
// by repetition.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.run_name.function_name][run.run_name.args].push_back(
                    {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()});
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nratio to the plain work of the same size, wall / GUI thread CPU: median "
                    "(min-max) of the repetitions' ratios\n");
        const auto plain = m_times.find("PlainWork");
        if (plain == m_times.end())
            return;
        for (const auto& [name, sizes] : m_times) {
            if (name == plain->first)
                continue;
            for (const auto& [size, times] : sizes)
                printRatio(name + "/" + size, times, plain->second[size]);
        }
    }

private:
    struct Times
    {
        double wall, cpu;
    };

    static void printRatio(const std::string& name, const std::vector<Times>& path,
                           const std::vector<Times>& plain)
    {
        std::vector<double> wall, cpu;
        for (size_t i = 0; i < std::min(path.size(), plain.size()); ++i) {
            wall.push_back(path[i].wall / plain[i].wall);
            cpu.push_back(path[i].cpu / plain[i].cpu);
        }
        if (wall.empty())
            return;
        std::printf("%-22s %s / %s\n", name.c_str(), summary(wall).c_str(), summary(cpu).c_str());
    }

    static std::string summary(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        char text[96];
        std::snprintf(text, sizeof text, "%.1fx (%.1f-%.1f)", values[values.size() / 2],
                      values.front(), values.back());
        return text;
    }

    std::map<std::string, std::map<std::string, std::vector<Times>>> m_times;
};

// --sizes=N[,N...] taken out of the arguments; the default sizes without it.
std::vector<int> takeSizes(int& argc, char** argv)
{
    std::vector<int> sizes{1000, 5000, 20000};
    const char kOption[] = "--sizes=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kOption, sizeof kOption - 1) != 0)
            continue;
        sizes.clear();
        for (const QByteArray& size : QByteArray(argv[i] + sizeof kOption - 1).split(','))
            if (size.toInt() > 0)
                sizes.push_back(size.toInt());
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        break;
    }
    return sizes;
}

void registerAll(const std::vector<int>& sizes)
{
    using Body = void (*)(benchmark::State&);
    const std::pair<const char*, Body> kBenchmarks[] = {
        {"TickAll", tickAll},       {"UntickAll", untickAll}, {"RefreshNew", refreshNew},
        {"RefreshSame", refreshSame}, {"FirstList", firstList}, {"Refresh", refresh},
        {"PlainWork", plainWork}};
    for (int nSize : sizes)
        for (const auto& [szName, body] : kBenchmarks)
            benchmark::RegisterBenchmark(szName, body)
                ->Arg(nSize)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
}

void printLoad(const char* szWhen)
{
    std::ifstream loadavg("/proc/loadavg");
    std::string one, five, fifteen;
    loadavg >> one >> five >> fifteen;
    std::printf("load average %s: %s %s %s\n", szWhen, one.c_str(), five.c_str(), fifteen.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    for (const auto& [szName, szValue] :
         {std::pair{"QT_QPA_PLATFORM", "offscreen"}, std::pair{"QT_QUICK_BACKEND", "software"},
          // A frame asked for is drawn at once, not 5 ms later.
          std::pair{"QT_QPA_UPDATE_IDLE_TIME", "0"}})
        if (qEnvironmentVariableIsEmpty(szName))
            qputenv(szName, szValue);
    // Only warnings and worse: the stores' diagnostics would bury the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& qstrText) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(qstrText));
    });
    const std::vector<int> sizes = takeSizes(argc, argv);
    // Defaults first, so that the command line's own options win.
    std::vector<char*> args{argv[0], const_cast<char*>("--benchmark_repetitions=5"),
                            const_cast<char*>("--benchmark_enable_random_interleaving=true")};
    args.insert(args.end(), argv + 1, argv + argc);
    int nArgs = int(args.size());
    benchmark::Initialize(&nArgs, args.data());
    if (benchmark::ReportUnrecognizedArguments(nArgs, args.data()))
        return 2;

    QGuiApplication app(argc, argv);
    CAppCustom().RegisterInit();
    GlobleParam param;
    param.SetUsername("bench");
    param.setIsLogin(1);
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("globleParam"), &param);
    engine.load(
        QUrl::fromLocalFile(QStringLiteral(QEL_SOURCE_DIR "/tests/qml/bench/GroupControl.qml")));
    auto* pWindow = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!pWindow) {
        std::fprintf(stderr, "bench_GroupControl: the scene did not load\n");
        return 1;
    }
    pWindow->show();
    Page page(engine, *pWindow);
    g_pPage = &page;
    for (int nSize : sizes)
        listsOf(nSize);
    registerAll(sizes);
    printLoad("at the start");
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printLoad("at the end");
    benchmark::Shutdown();
    return 0;
}
