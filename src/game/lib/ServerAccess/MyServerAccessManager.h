#pragma once

#include "game/system/ServerAccess/ServerAccessManager.h"

namespace game {

/// The server-access manager with this app's own calls.
class MyServerAccessManager : public ServerAccessManager {
public:
    using ServerAccessManager::ServerAccessManager;

protected:
    std::unique_ptr<ServerAccessRequest> makeServerAccessRequest() override;
    void requestSuccessHandler(const ServerAccessRequest& call) override;

private:
    void sampleApiProcess(const ServerAccessRequest& call) const;
};

}  // namespace game
