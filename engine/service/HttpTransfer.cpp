/*
 * Performs one GET with libcurl and sums it up as an HttpResponse. The transfer is set up on an
 * easy handle, driven by a multi handle until it ends or a stop is requested, and its data comes
 * in through a callback on the calling thread. The byte count kept there both enforces the size
 * limit and later explains the failure.
 */
#include "engine/service/HttpTransfer.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kStallSeconds = 30;
constexpr int kPollMilliseconds = 1'000;

struct Cleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

struct MultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

struct Download {
    const HttpTransfer& transfer;
    CURL* easy;
    std::string& body;
    std::uint64_t received = 0;

    bool take(std::string_view piece) {
        received += piece.size();
        // Exactly the limit is still allowed. The count stays above it after a refusal, which is
        // how perform recognises an answer that was too large. The limit holds for a receiver as
        // well.
        if (received > transfer.sizeLimit) return false;
        if (!transfer.receiver) {
            body += piece;
            return true;
        }
        curl_off_t total = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // curl gives -1 for a size that wasn't announced, which becomes 0 here.
        return transfer.receiver(piece, static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0)));
    }
};

// curl passes 1 as the second argument, so the third is the length in bytes. Returning less than
// that makes curl end the transfer.
std::size_t onData(char* data, std::size_t, std::size_t size, void* download) {
    return static_cast<Download*>(download)->take({data, size}) ? size : 0;
}

void configure(Download& download) {
    CURL* easy = download.easy;
    const auto& transfer = download.transfer;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Statuses from 400 up fail before their body is delivered, so a receiver isn't handed an
    // error page as data.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals for its timeouts, as they would concern the whole process and
    // not just this thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(transfer.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(transfer.totalTimeout));
    // Less than 1 byte per second for 30 seconds ends the transfer. Without a total timeout, this
    // is what stops one that hangs.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &download);
    // A proxy from the environment can't reach this machine's own servers.
    if (transfer.url.starts_with("http://127.0.0.1")) curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1");
}

// The multi interface is used because it alone can be woken from another thread.
CURLcode run(CURL* easy, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, MultiCleanup> multi(curl_multi_init());
    if (!multi) return CURLE_FAILED_INIT;
    // Declared after the multi handle and so destroyed before it; the destructor waits for a
    // callback that is running, so the wake-up can't reach a freed handle.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
    // Without a message the transfer didn't finish, because of a stop or an error of the multi
    // handle. The result is copied before the handle is removed, as the message doesn't outlive
    // that.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

HttpResponse HttpTransfer::perform(const std::stop_token& stop) const {
    // Runs once, even when several threads get here first together.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    HttpResponse response;
    const std::unique_ptr<CURL, Cleanup> easy(ready ? curl_easy_init() : nullptr);
    if (!easy) {
        response.error = curl_easy_strerror(CURLE_FAILED_INIT);
        return response;
    }

    Download download{*this, easy.get(), response.body};
    configure(download);
    const CURLcode result = run(easy.get(), stop);

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // curl also reports success for a status such as 304, but 304 / 100 is 3, so it counts as a
    // failure here.
    const bool goodStatus = status / 100 == 2;
    response.succeeded = result == CURLE_OK && goodStatus;
    if (response.succeeded) return response;

    // Drops a partial body. Pieces that went to a receiver are out of reach, so its owner must
    // discard them.
    response.body.clear();
    if (status != 0 && !goodStatus) {
        response.error = concat("HTTP status ", status);
    } else {
        // For a refused piece curl would only speak of a failed write, so the size is checked
        // first.
        response.error = download.received > sizeLimit ? "The answer is too large" : curl_easy_strerror(result);
    }
    return response;
}

}  // namespace engine
