#pragma once

#include <exception>
#include <utility>

namespace Engine {

// Runs a series of callbacks where one that throws must not stop the others (the rest of the
// frame, the rest of a destruction): keeps the first exception and rethrows it when asked.
class FirstError {
public:
    template <typename F>
    void Run(F&& f) {
        try {
            f();
        } catch (...) {
            if (!error) error = std::current_exception();
        }
    }
    void Rethrow() {
        if (error) std::rethrow_exception(std::exchange(error, nullptr));
    }

private:
    std::exception_ptr error;
};

} // namespace Engine
