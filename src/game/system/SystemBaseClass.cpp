/*
 * Ties a service's life to `Main`: the link taken at construction carries each access to the save
 * store and ends with `dispose`, which `exit` runs ahead of the base class's own exit.
 */
#include "game/system/SystemBaseClass.h"

#include "game/Main.h"
#include "game/system/SaveData/BaseSharedObject.h"

namespace game {

SystemBaseClass::SystemBaseClass(std::string logName, bool enableDebugLog, corvale::ILogger* mirror)
    : BaseClass(std::move(logName), enableDebugLog, mirror), main(Main::getInstance()) {}

void SystemBaseClass::exit() {
    // Virtual, so a subclass's clean-up runs here, while the base class has not yet exited.
    dispose();
    BaseClass::exit();
}

void SystemBaseClass::onActivate() {
    BaseClass::onActivate();
    isActive = true;
}

void SystemBaseClass::onDeactivate() {
    BaseClass::onDeactivate();
    isActive = false;
}

void SystemBaseClass::dispose() {
    main = nullptr;
    isDisposed = true;
}

SaveValue SystemBaseClass::getFromDB(std::string_view key, SaveValue defaultValue) const {
    const SaveValue& stored = main->so->data.get(key);
    return stored.isNull() ? defaultValue : stored;
}

// Without `flush` only `so->data` changes, and a later `flushDB` is left to the caller.
void SystemBaseClass::setForDB(std::string_view key, SaveValue value, bool flush) {
    main->so->data[key] = std::move(value);
    if (flush) flushDB();
}

void SystemBaseClass::flushDB() {
    main->so->flush();
}

}  // namespace game
