/*
 * Sounds one tone at a time through SDL's audio queue: play() opens the device when none is open,
 * replaces what is still queued and sets closingTime_, and a tone after close() opens it anew.
 */
#include "hosts/speaker.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "hosts/tone.h"

namespace orvantis {

using namespace std::chrono_literals;

void Speaker::play(int hertz, Duration length) {
    if (device_ == 0 && !absent_) {
        open();
    }
    if (device_ != 0) {
        const std::vector<std::int16_t> samples = toneSamples(hertz, length);
        SDL_ClearQueuedAudio(device_);
        SDL_QueueAudio(device_, samples.data(), samples.size() * sizeof(std::int16_t));
        SDL_PauseAudioDevice(device_, 0);
        // The half second beyond the tone lets what is still buffered sound out, since closing the
        // device cuts it off.
        closingTime_ = std::chrono::steady_clock::now() + length + 500ms;
    }
}

void Speaker::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(std::exchange(device_, 0));
    }
    closingTime_ = never;
}

void Speaker::open() {
    if (std::error_code ignored; !std::filesystem::exists("/dev/snd", ignored)) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");  // without a card, ALSA only complains on stderr
    }
    const SDL_AudioSpec format{
        .freq = samplesPerSecond, .format = AUDIO_S16SYS, .channels = 1, .samples = 1024};
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    // A failed opening is remembered for good, so that later tones do not try again.
    absent_ = device_ == 0;
}

}  // namespace orvantis
