// The gateway's transport for HTTPS. A URL's query travels as the body of a POST. It cannot be cancelled,
// and ends by its own time-out.
#pragma once

#include "net/http/IWebRequest.h"

namespace Vorn::NetWork {

class SSLHttp : public IWebRequest {
private:
    void Visit(const std::string& url, std::stop_token shutdown) override;
    std::string Report(const std::string& message) const override;
};

}  // namespace Vorn::NetWork
