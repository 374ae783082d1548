#pragma once

#include "game/system/ServerAccess/ServerAccessRequest.h"

namespace game {

/// Also decodes the replies of this app's own calls.
class MyServerAccessRequest : public ServerAccessRequest {
public:
    using ServerAccessRequest::ServerAccessRequest;

protected:
    void apiResponseHandler(const std::string& apiName, const std::string& responseText) override;
};

}  // namespace game
