// Ownership of a POSIX file descriptor.
#pragma once

#include <utility>

#include <unistd.h>

namespace orvantis {

class Descriptor {
public:
    /// A negative number, as from a call that failed, gives one that is not open.
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            close();
            number_ = std::exchange(other.number_, -1);
        }
        return *this;
    }
    ~Descriptor() { close(); }

    int number() const { return number_; }
    bool isOpen() const { return number_ >= 0; }

    /// Returns whether all went well. Either way the descriptor is gone.
    bool close() { return !isOpen() || ::close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

}  // namespace orvantis
