#include "platform/web/CurlWebClient.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <mutex>

#include "platform/Log.h"
#include "platform/MainThread.h"

namespace platform {
namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One transfer's own buffers; lives in the worker until its end is posted.
struct Transfer {
    std::shared_ptr<WebRequest> request;
    WebLimits limits;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t->body.size() + n > t->limits.maxBody) {
        t->tooLarge = true;
        return 0;  // curl stops the transfer
    }
    t->body.append(data, n);
    return n;
}

WebResponse responseOf(CURL* easy, CURLcode code, Transfer& t) {
    WebResponse r;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (t.tooLarge) {
        r.error = "the answer is larger than " + std::to_string(t.limits.maxBody) + " bytes";
    } else if (code != CURLE_OK) {
        r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
    } else if (r.status >= 400) {
        r.error = "HTTP status " + std::to_string(r.status);
    }
    if (r.error.empty()) r.body = std::move(t.body);
    return r;
}

}  // namespace

struct CurlWebClient::Worker {
    std::mutex mutex;
    std::vector<Job> incoming;
    bool stopping = false;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::thread thread;

    Worker() {
        initCurlOnce();
        multi = curl_multi_init();
        thread = std::thread([this] { run(); });
    }
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        thread.join();
        for (auto& [easy, t] : running) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        curl_multi_cleanup(multi);
    }

    void start(Job job) {
        auto t = std::make_unique<Transfer>();
        t->request = std::move(job.request);
        t->limits = job.limits;
        CURL* easy = curl_easy_init();
        if (!easy) {
            WebResponse r;
            r.error = "cannot start a transfer";
            post(std::move(t->request), std::move(r));
            return;
        }
        auto ms = static_cast<long>(job.limits.timeout.count());
        curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Cardova");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
        curl_multi_add_handle(multi, easy);
        running.emplace(easy, std::move(t));
    }

    static void post(std::shared_ptr<WebRequest> request, WebResponse response) {
        // With no engine running the end has nobody to reach; it is dropped.
        postToMainThread([request = std::move(request), response = std::move(response)]() mutable {
            request->finish(std::move(response));
        });
    }

    void finishDone() {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            CURLcode code = msg->data.result;
            auto it = running.find(easy);
            curl_multi_remove_handle(multi, easy);
            if (it != running.end()) {
                WebResponse r = responseOf(easy, code, *it->second);
                post(std::move(it->second->request), std::move(r));
                running.erase(it);
            }
            curl_easy_cleanup(easy);
        }
    }

    void run() {
        for (;;) {
            std::vector<Job> jobs;
            {
                std::lock_guard lock(mutex);
                if (stopping) return;
                jobs.swap(incoming);
            }
            for (auto& job : jobs) start(std::move(job));
            int active = 0;
            curl_multi_perform(multi, &active);
            finishDone();
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }
};

CurlWebClient::CurlWebClient() : worker_(std::make_unique<Worker>()) {}

CurlWebClient::~CurlWebClient() = default;

std::shared_ptr<WebRequest> CurlWebClient::get(const std::string& url, WebLimits limits) {
    auto request = std::make_shared<WebRequest>(url);
    {
        std::lock_guard lock(worker_->mutex);
        worker_->incoming.push_back({request, url, limits});
    }
    curl_multi_wakeup(worker_->multi);
    return request;
}

}  // namespace platform
