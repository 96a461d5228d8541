#pragma once

#include "FixtureStore.h"

#include <json/json.h>

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The account's devices and their line history as the stand-in keeps them between
// requests: loaded from the fixtures (or nGenerated generated devices, when not negative),
// changed by the three device saves and the history uploads, loaded again on reset. Safe
// from any thread.
class DeviceStore
{
public:
    DeviceStore(const FixtureStore& fixtures, int nGenerated);

    // The answer of a device or device history route; nothing for any other request.
    std::optional<Json::Value> answer(const std::string& route, const Json::Value& form);
    void reset();
    // nCount generated devices join after those held, their serials following the last
    // generated; false when that would pass DeviceGenerator::kMaxDevices.
    bool addGenerated(int nCount);

private:
    Json::Value deviceList() const;
    Json::Value saveDevice(const Json::Value& form);
    Json::Value saveSessionId(const Json::Value& form);
    Json::Value batchSaveDevice(const Json::Value& form);
    Json::Value saveHistory(const Json::Value& form);
    Json::Value history() const;
    Json::Value* device(const std::string& serial);
    void append(const Json::Value& devices);

    const FixtureStore& m_fixtures;
    const int m_nGenerated;
    std::mutex m_mutex;
    std::vector<Json::Value> m_devices; // in the fixture's (or the generator's) order
    // Position in m_devices by serial: batch saves name thousands of devices.
    std::unordered_map<std::string, std::size_t> m_positions;
    int m_nNextGenerated = 0;
    std::vector<Json::Value> m_history;
};
