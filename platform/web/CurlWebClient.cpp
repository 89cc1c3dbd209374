/*
 * Runs web reads on one worker thread and hands their results back to the main thread. get()
 * queues a job and wakes the loop, which takes the whole queue, starts the jobs, drives libcurl's
 * multi handle and posts a response for each finished transfer. The mutex guards the queue and the
 * stop flags, while the easy handles and the map of running transfers are touched by the worker
 * alone. The destructor asks for a stop, wakes the loop and waits a bounded time before it joins
 * or detaches the thread.
 */
#include "platform/web/CurlWebClient.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/Log.h"
#include "platform/MainThread.h"

namespace platform {
namespace {

void initCurlOnce() {
    static std::once_flag once;
    // libcurl's global setup has to come before its handles are made, and several clients may be
    // built in one process.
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
    // Counts the bytes held plus this chunk: with a limit of 1048576, a body of 1048000 takes 576
    // more bytes but refuses 577.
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
    // Tested first, because stopping the write also makes curl report an error code, which would
    // hide the real reason.
    if (t.tooLarge) {
        r.error = "the answer is larger than " + std::to_string(t.limits.maxBody) + " bytes";
    } else if (code != CURLE_OK) {
        // curl does not fill errorText for every failure, so the general text for the code stands
        // in. The cause always takes the general text, which stays the same from one try to the
        // next.
        r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        r.cause = curl_easy_strerror(code);
    } else if (r.status >= 400) {
        r.error = "HTTP status " + std::to_string(r.status);
    }
    // A failed answer carries no body, so the content of a 404 page is dropped.
    if (r.error.empty()) r.body = std::move(t.body);
    return r;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The path of a file: address on this machine ("file:///p" or "file://localhost/p"), decoded.
bool filePath(const std::string& url, std::string& path) {
    std::string_view rest(url);
    // The caller must have matched this prefix already; a shorter string would make the cut run
    // past its end.
    rest.remove_prefix(7);  // "file://"
    // Nine characters, not ten: the slash after the host stays as the start of the path.
    if (rest.rfind("localhost/", 0) == 0) rest.remove_prefix(9);
    if (rest.empty() || rest.front() != '/') return false;
    path.clear();
    for (std::size_t i = 0; i < rest.size(); ++i) {
        int hi = 0, lo = 0;
        // "%41" becomes 4 * 16 + 1 = 65, the letter A. A percent sign without two hex digits after
        // it is copied as it stands.
        if (rest[i] == '%' && i + 2 < rest.size() && (hi = hexDigit(rest[i + 1])) >= 0 &&
            (lo = hexDigit(rest[i + 2])) >= 0) {
            path += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return true;
}

// A file is read here rather than by curl: only a regular file, opened without
// blocking, so a FIFO or a device named as a source can never hold the worker.
WebResponse readLocalFile(const std::string& url, std::size_t maxBody) {
    WebResponse r;
    std::string path;
    if (!filePath(url, path)) {
        r.error = "not a file address on this machine";
        return r;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        r.error = "cannot read " + path + ": " + std::strerror(errno);
        return r;
    }
    if (!S_ISREG(info.st_mode)) {
        r.error = path + " is not a regular file";
        return r;
    }
    // O_NONBLOCK lets the open of a FIFO return at once, O_NOCTTY keeps a terminal from becoming
    // the controlling one, and O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        r.error = "cannot read " + path + ": " + std::strerror(errno);
        return r;
    }
    // Swapped for something else since the look above: still refused.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        r.error = path + " is not a regular file";
        return r;
    }
    std::string body;
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt the read before any byte arrives; that is no fault, so it is
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.error = "cannot read " + path + ": " + std::strerror(errno);
            break;
        }
        if (n == 0) break;
        // Checked before the append, so body never grows past maxBody; a file of exactly maxBody
        // bytes still passes.
        if (body.size() + static_cast<std::size_t>(n) > maxBody) {
            r.error = "the answer is larger than " + std::to_string(maxBody) + " bytes";
            break;
        }
        body.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (r.error.empty()) r.body = std::move(body);
    return r;
}

// How long the client's end waits for its worker to stop.
constexpr std::chrono::milliseconds kStopWait{500};

}  // namespace

// Shared by the client and its thread: a thread that cannot be stopped in
// time keeps it alive on its own until the process ends.
struct CurlWebClient::Worker {
    // Guards incoming, stopping and finished.
    std::mutex mutex;
    std::vector<Job> incoming;
    bool stopping = false;
    // Set once cleanUp() is through; the destructor waits for this, not for the thread itself.
    bool finished = false;
    std::condition_variable ended;
    CURLM* multi = nullptr;
    // Keyed by the easy handle, since that is what curl's end message names. Each entry owns the
    // buffers its handle writes to.
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::thread thread;

    Worker() {
        initCurlOnce();
        // Made before the thread starts, so get() has a handle to wake from the first call on.
        multi = curl_multi_init();
    }

    // On the worker thread, once it has seen the stop.
    void cleanUp() {
        for (auto& [easy, t] : running) {
            // libcurl wants each easy handle taken out of the multi handle before it is cleaned
            // up, and the multi handle cleaned up last.
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        running.clear();
        curl_multi_cleanup(multi);
        multi = nullptr;
    }

    void start(Job job) {
        if (job.url.rfind("file://", 0) == 0) {
            // The file is read whole on this thread, but its end still goes through post(), so
            // callers see it arrive the same way as a web answer.
            post(std::move(job.request), readLocalFile(job.url, job.limits.maxBody));
            return;
        }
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
        // One limit serves both the whole transfer and its connect phase, so connecting cannot use
        // more than the total.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, ms);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, ms);
        // curl's signal-based time-outs act on the whole process, which does not suit a program
        // with several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Cardova");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
        // curl keeps raw pointers to the Transfer and its errorText. They stay valid when the
        // unique_ptr moves into the map, because the Transfer itself does not move.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
        curl_multi_add_handle(multi, easy);
        running.emplace(easy, std::move(t));
    }

    // Moves both into the closure, so finish() runs on the main thread and WebRequest needs no
    // lock of its own.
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
            // The message belongs to the multi handle and may be gone after the removal below, so
            // the handle and the code are copied out first.
            CURL* easy = msg->easy_handle;
            CURLcode code = msg->data.result;
            auto it = running.find(easy);
            curl_multi_remove_handle(multi, easy);
            if (it != running.end()) {
                // Reads the status from the easy handle and the text from the Transfer, so it must
                // come before both are released.
                WebResponse r = responseOf(easy, code, *it->second);
                post(std::move(it->second->request), std::move(r));
                running.erase(it);
            }
            curl_easy_cleanup(easy);
        }
    }

    void run() {
        loop();
        cleanUp();
        {
            std::lock_guard lock(mutex);
            // Set last, after cleanUp(): a destructor that sees it can join without a long wait.
            finished = true;
        }
        ended.notify_all();
    }

    void loop() {
        for (;;) {
            std::vector<Job> jobs;
            {
                std::lock_guard lock(mutex);
                if (stopping) return;
                // Taking the whole queue at once keeps the lock short, so get() does not wait
                // behind file reads or curl calls.
                jobs.swap(incoming);
            }
            for (auto& job : jobs) start(std::move(job));
            int active = 0;
            curl_multi_perform(multi, &active);
            finishDone();
            // Sleeps until a socket is ready, a wakeup comes or a second has passed. A wakeup sent
            // before the poll begins still ends it, so a job queued just after the swap is picked
            // up promptly.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }
};

CurlWebClient::CurlWebClient() : worker_(std::make_shared<Worker>()) {
    worker_->thread = std::thread([worker = worker_] { worker->run(); });
}

CurlWebClient::~CurlWebClient() {
    std::unique_lock lock(worker_->mutex);
    worker_->stopping = true;
    // Under the lock: the worker frees the handle only after it has seen the stop.
    curl_multi_wakeup(worker_->multi);
    // The wait releases the mutex, which the worker needs first to see stopping and then to set
    // finished.
    const bool stopped = worker_->ended.wait_for(lock, kStopWait, [this] { return worker_->finished; });
    lock.unlock();
    if (stopped) {
        worker_->thread.join();
    } else {
        worker_->thread.detach();
        Log::error("web client: a transfer did not stop within ", kStopWait.count(),
                   " ms; it is left to end with the process");
    }
}

std::shared_ptr<WebRequest> CurlWebClient::get(const std::string& url, WebLimits limits) {
    auto request = std::make_shared<WebRequest>(url);
    {
        std::lock_guard lock(worker_->mutex);
        worker_->incoming.push_back({request, url, limits});
    }
    // The multi handle lives until the destructor asks for a stop, so get() must not run alongside
    // the destructor.
    curl_multi_wakeup(worker_->multi);
    return request;
}

}  // namespace platform
