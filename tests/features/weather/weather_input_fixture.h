/*
 * Drives a WeatherCityInputModel without real waiting or real services. The fixture hands its
 * fakes to the model through `weather`, and makeModel() gives the model a timer that only stores
 * the callback. A test types, looks at armed(), then calls fire() to run the search at a moment it
 * picks.
 */
#pragma once

// The manual city input's model over a stand-in geocoder, location provider and settings page, with a
// debounce that the test ends.

#include "features/weather/weather_city_input_model.h"
#include "platform/in_memory_location_provider.h"
#include "weather/weather_fakes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace yorvane::test {

class ManualTimer : public DebounceTimer {
public:
    void start(std::chrono::milliseconds wait, std::function<void()> fire) override
    {
        lastWait = wait;
        ++starts;
        fire_ = std::move(fire);
    }
    void stop() override { fire_ = {}; }

    bool armed() const { return bool(fire_); }
    // Ends the wait now.
    void fire()
    {
        // The callback is taken out before it runs, so it may call start() again without its new
        // callback being wiped, and a second fire() does nothing.
        if (const std::function<void()> f = std::exchange(fire_, {}))
            f();
    }

    std::chrono::milliseconds lastWait{0};
    int starts = 0;

private:
    std::function<void()> fire_;
};

class StandInLocationSettings : public LocationSettings {
public:
    bool canOpen() const override { return available; }
    void open() override { ++opened; }

    bool available = true;
    int opened = 0;
};

class WeatherInputTest : public ::testing::Test {
protected:
    WeatherInputTest()
    {
        geocoder->answers.insert("Lyon", {place("Lyon", "FR", "France", {}, "Auvergne-Rhône-Alpes"),
                                          place("Lyon", "US", "United States", {}, "Kansas")});
        weather.geocoder = geocoder;
        weather.location = location;
        weather.locationSettings = settings;
    }

    std::unique_ptr<WeatherCityInputModel> makeModel()
    {
        auto made = std::make_unique<ManualTimer>();
        // The model owns the timer. This pointer is valid only while the latest model lives, and
        // the next makeModel() redirects it.
        timer = made.get();
        return std::make_unique<WeatherCityInputModel>(weather, std::move(made));
    }

public:

    std::shared_ptr<FakeGeocoder> geocoder = std::make_shared<FakeGeocoder>();
    std::shared_ptr<InMemoryLocationProvider> location = std::make_shared<InMemoryLocationProvider>();
    std::shared_ptr<StandInLocationSettings> settings = std::make_shared<StandInLocationSettings>();
    WeatherServices weather;
    ManualTimer* timer = nullptr;
};

} // namespace yorvane::test
