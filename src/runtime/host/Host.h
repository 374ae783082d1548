#pragma once

namespace rt {

class Audio;
class Clock;
class Files;
class Graphics;
class Http;
class Plugins;
class Random;
class Settings;
class System;
class WebViews;

/// Everything that the game knows of the outside world; a port implements these and nothing else.
/// All calls and all callbacks happen on the one game thread, and no callback runs inside a tick or inside
/// the call that asked for it.
struct Host {
    Clock& clock;
    Random& random;
    Graphics& graphics;
    Audio& audio;
    Http& http;
    Files& files;
    WebViews& webViews;
    Plugins& plugins;
    System& system;
    const Settings& settings;
};

}  // namespace rt
