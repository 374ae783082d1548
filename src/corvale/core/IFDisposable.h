#pragma once

namespace corvale {

/// The same contract as IDisposable, under the name that the save-transfer popup implements.
class IFDisposable {
public:
    virtual ~IFDisposable() = default;
    virtual void dispose() = 0;
};

}  // namespace corvale
