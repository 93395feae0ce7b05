// SPDX-License-Identifier: MIT
#include "platform/sdl/AlsaMessages.hpp"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace epochs::sdl {

namespace {

// ALSA's own declarations, so that the game needs neither its headers nor a link against it: SDL loads
// the library by name at run time, and it is the same library loaded here.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                              ...);
using SetErrorHandler = int (*)(ErrorHandler);

engine::Log* logged = nullptr;

// printf-like through a C variadic: ALSA's handler type asks for one.
void ToLog(const char* /*file*/, int /*line*/, const char* function, int /*err*/, const char* fmt, ...) {
    if (logged == nullptr || fmt == nullptr) return;
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    logged->Write(std::string("sound: ALSA ") + (function != nullptr ? function : "") + ": " + text);
}

SetErrorHandler Setter(void* library) {
    return library != nullptr ? reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))
                              : nullptr;
}

}  // namespace

AlsaMessagesToLog::AlsaMessagesToLog(engine::Log* log) {
    library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    const SetErrorHandler set = Setter(library_);
    if (set == nullptr) {
        if (library_ != nullptr) dlclose(library_);
        library_ = nullptr;
        return;
    }
    logged = log;
    set(&ToLog);
}

AlsaMessagesToLog::~AlsaMessagesToLog() {
    if (library_ == nullptr) return;
    if (const SetErrorHandler set = Setter(library_)) set(nullptr);
    logged = nullptr;
    dlclose(library_);
}

}  // namespace epochs::sdl
