#include "net/http/IWebRequest.h"

#include "engine/Jobs.h"
#include "util/TextEncoding.h"

namespace Vorn::NetWork {

void IWebRequest::AsyncVisit(std::string url) {
    engine::Jobs::Get().Run([self = shared_from_this(), url = std::move(url)](std::stop_token shutdown) {
        self->SyncVisit(url, shutdown);
    });
}

const std::optional<std::string>& IWebRequest::SyncVisit(const std::string& url, std::stop_token shutdown) {
    m_bIsDone = false;
    m_strError = m_sBytes = std::nullopt;
    try {
        Visit(url, shutdown);
    } catch (const std::exception& failure) {
        // Being cut off by the program's end is not worth a line.
        m_strError = shutdown.stop_requested() ? failure.what() : Report(failure.what());
    }
    m_bIsDone.store(true, std::memory_order_release);
    return m_sBytes;
}

std::optional<std::string> IWebRequest::getText() const {
    return m_sBytes ? std::optional(TextEncoding::ValidUtf8(*m_sBytes)) : std::nullopt;
}

}  // namespace Vorn::NetWork
