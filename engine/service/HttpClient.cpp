/*
 * Queues requests for a single worker thread, which performs them in the order sent and posts each
 * answer to the render thread. The worker starts with the first request and ends with reset, and
 * its stop token goes along with each posted answer, so that answers still waiting then are
 * dropped.
 */
#include "engine/service/HttpClient.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "engine/base/BackgroundWork.h"
#include "engine/service/HttpTransfer.h"
#include "engine/service/RenderThread.h"

namespace engine {
namespace {

struct Job {
    HttpTransfer transfer;
    HttpRequest request;
    // Lives from send until the job's answer has been posted or the job is dropped.
    BackgroundWork work;
};

class Worker {
public:
    void add(Job job) {
        const std::scoped_lock lock(mMutex);
        mJobs.push_back(std::move(job));
        mJobAdded.notify_one();
    }

private:
    std::optional<Job> next(const std::stop_token& stop) {
        std::unique_lock lock(mMutex);
        mJobAdded.wait(lock, stop, [this] { return !mJobs.empty(); });
        // A stop wins over waiting jobs, which are then never started.
        if (stop.stop_requested()) return std::nullopt;
        // Moved out under the lock, so that the transfer itself runs without it and add needn't
        // wait for the network.
        std::optional<Job> job(std::move(mJobs.front()));
        mJobs.pop_front();
        return job;
    }

    void run(const std::stop_token& stop) {
        while (auto job = next(stop)) {
            auto response = job->transfer.perform(stop);
            response.tag = job->request.tag;
            RenderThread::post([stop, callback = std::move(job->request.callback), answer = std::move(response)] {
                // Checked on the render thread, just before the call, as a reset may come after
                // the posting. The token stays valid when the worker is gone.
                if (callback && !stop.stop_requested()) callback(answer);
            });
        }
    }

    std::mutex mMutex;
    std::condition_variable_any mJobAdded;
    std::deque<Job> mJobs;
    // Declared last: it starts once the queue and the lock exist, and is stopped and joined before
    // they go.
    std::jthread mThread{[this](const std::stop_token& stop) { run(stop); }};
};

struct State {
    std::optional<int> connectTimeout;
    HttpClient::UrlRewriter rewriter;
    std::unique_ptr<Worker> worker;
};

// Made on first use, so that at exit the worker ends before the queue that it posts to.
State& state() {
    static State instance;
    return instance;
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

void HttpClient::setConnectTimeout(int seconds) {
    state().connectTimeout = seconds;
}

void HttpClient::send(HttpRequest request) {
    HttpTransfer transfer;
    // The URL and the timeout are settled here, so later changes don't reach requests already
    // queued.
    transfer.url = state().rewriter ? state().rewriter(request.url) : request.url;
    transfer.connectTimeout = state().connectTimeout.value_or(transfer.connectTimeout);
    if (!state().worker) state().worker = std::make_unique<Worker>();
    state().worker->add({std::move(transfer), std::move(request), {}});
}

void HttpClient::setUrlRewriter(UrlRewriter rewriter) {
    state().rewriter = std::move(rewriter);
}

void HttpClient::reset() {
    state() = {};
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The cast keeps bytes above 127 from turning negative: "é" in UTF-8 becomes "%C3%A9", and
        // a space "%20".
        encoded += isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace engine
