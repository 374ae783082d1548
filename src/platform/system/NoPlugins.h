#pragma once

#include "runtime/host/Plugins.h"

namespace platform {

/// A device without native plug-ins.
class NoPlugins : public rt::Plugins {
public:
    std::shared_ptr<rt::Plugin> open(const std::string&) override { return nullptr; }
};

}  // namespace platform
