// The PC's speaker on the desktop's sound device.
#pragma once

#include <SDL.h>

#include "platform/host.h"

namespace orvantis {

/// The device is open only while a tone sounds, since an open one keeps a thread busy.
class Speaker {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() { close(); }

    /// A new tone cuts off the last, so that a held key cannot pile them up.
    void play(int hertz, Duration length);

    /// When the device may be closed again.
    TimePoint closingTime() const { return closingTime_; }

    void close();

private:
    void open();

    SDL_AudioDeviceID device_ = 0;
    bool absent_ = false;
    TimePoint closingTime_ = never;
};

}  // namespace orvantis
