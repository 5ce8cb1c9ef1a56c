// Web requests on the desktop: local files are served from disk, every network address fails in a later frame
// without a byte being sent, and a routine awaiting a request resumes once it has completed.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/platform/WebRequest.h"
#include "support/EngineTest.h"

using engine::platform::WebRequest;
using Outcome = engine::platform::WebRequest::Outcome;

namespace {

// Awaits one request from a routine and notes what it saw on waking.
class RequestWaiter : public engine::Component {
public:
    // Must be set before Fetch is started, since the routine uses it without a null check.
    std::shared_ptr<WebRequest> request;
    // 0 stands for "not resumed yet", which works because the tests that read it step at least one
    // frame before the routine starts.
    int resumedAt = 0;
    bool doneWhenResumed = false;
    std::string text;

    // Everything after co_await runs on waking and writes to members, so the component has to
    // outlive the wait.
    engine::Routine Fetch() {
        co_await request->Send();
        resumedAt = engine::Time::FrameCount();
        doneWhenResumed = request->IsDone();
        text = request->Text();
    }
};
SCOPESHOT_COMPONENT(RequestWaiter, engine::Component) {}

// Sends a request from its Update in frame 1 and looks at it again in the same frame's LateUpdate.
class SendInUpdate : public engine::Component {
public:
    // Has to be filled in before frame 1, when Update reads it.
    std::string url;
    std::shared_ptr<WebRequest> request;
    // Starts as true, so the test also fails if LateUpdate never ran.
    bool doneInSameFrame = true;

    void Update() override {
        // Without this guard every later frame would replace the request under test with a new
        // one.
        if (engine::Time::FrameCount() != 1) return;
        request = WebRequest::Get(url);
        request->Send();
    }
    void LateUpdate() override {
        // Update has already created the request in this frame, so the pointer is set by now.
        if (engine::Time::FrameCount() == 1) doneInSameFrame = request->IsDone();
    }
};
SCOPESHOT_COMPONENT(SendInUpdate, engine::Component) {}

// A listening socket on the loopback interface: any connection attempt to it would queue up and be seen.
class Listener {
public:
    // Binding to port 0 lets the system pick a free port, and getsockname then reads back which
    // one. On failure the test is marked as failed and the port stays 0.
    Listener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_fd, 8) != 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "could not open a loopback listener";
            return;
        }
        m_port = ntohs(address.sin_port);
    }
    ~Listener() {
        // The descriptor is still -1 if the socket could not be created, and then there is nothing
        // to close.
        if (m_fd >= 0) ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    int Port() const { return m_port; }
    bool HasConnectionWaiting() const {
        // A listening socket becomes readable when a connection is queued. The timeout of 0 makes
        // this a look without waiting, and as nothing here accepts connections, an earlier attempt
        // would still be in the queue.
        pollfd p{m_fd, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

private:
    int m_fd = -1;
    int m_port = 0;
};

// The sockets this process holds, as their "socket:[inode]" link texts.
std::vector<std::string> OpenSockets() {
    std::vector<std::string> sockets;
    std::error_code error;
    // With an error code the iterator does not throw when the folder cannot be opened; the list is
    // then empty.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        // Kept per entry, because a listed descriptor may be closed before its link is read; such
        // an entry is skipped.
        std::error_code linkError;
        const std::string target = std::filesystem::read_symlink(entry.path(), linkError).string();
        // rfind limited to position 0 tests for a prefix. The text holds the inode, so a socket
        // replaced by another one also shows up as a difference.
        if (!linkError && target.rfind("socket:", 0) == 0) sockets.push_back(target);
    }
    return sockets;
}

class WebRequests : public testsupport::EngineTest {
protected:
    testsupport::TempDir dir;
};

TEST_F(WebRequests, NetworkAddressesFailInALaterFrameAndNothingIsSent) {
    Listener listener;
    const std::string port = std::to_string(listener.Port());
    const std::string addresses[] = {
        "http://127.0.0.1:" + port + "/Assets.xml",
        "https://127.0.0.1:" + port + "/ads/data.txt",
        "HTTP://localhost:" + port + "/upper-case-scheme",
        "ftp://127.0.0.1:" + port + "/file",
        "file://127.0.0.1:" + port + "/a/file/on/another/host",
        "data:text/plain,hello",
    };
    Step();
    // Taken after the listener is open and one frame has run, so that both are part of the
    // baseline and any difference comes from the requests.
    const std::vector<std::string> socketsBefore = OpenSockets();
    for (const std::string& url : addresses) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        auto operation = request->Send();
        ASSERT_NE(operation, nullptr);
        EXPECT_FALSE(request->IsDone());
        EXPECT_FALSE(operation->IsDone());
        EXPECT_EQ(request->Result(), Outcome::InProgress);
        // Compared right after sending and again after completion, so a socket left open at either
        // point is noticed.
        EXPECT_EQ(OpenSockets(), socketsBefore);
        Step();
        EXPECT_TRUE(request->IsDone());
        EXPECT_TRUE(operation->IsDone());
        EXPECT_EQ(request->Result(), Outcome::ConnectionError);
        EXPECT_EQ(request->Error(), "web requests are not available");
        EXPECT_EQ(request->Text(), "");
        EXPECT_TRUE(request->Bytes().empty());
        EXPECT_EQ(OpenSockets(), socketsBefore);
        EXPECT_FALSE(listener.HasConnectionWaiting());
    }
}

TEST_F(WebRequests, ARequestSentInAFrameIsNotDoneUntilALaterOne) {
    dir.Write("page.txt", "local");
    auto* sender = engine::GameObject::Create("Sender")->AddComponent<SendInUpdate>();
    // AddComponent does not run Update, so the address can still be set before the first frame.
    sender->url = (dir.Path() / "page.txt").string();
    Step();  // frame 1: sent in Update
    ASSERT_NE(sender->request, nullptr);
    EXPECT_FALSE(sender->doneInSameFrame);
    EXPECT_FALSE(sender->request->IsDone());
    Step();
    EXPECT_TRUE(sender->request->IsDone());
    EXPECT_EQ(sender->request->Text(), "local");
}

TEST_F(WebRequests, LocalFilesAreServedFromPathsAndFileAddresses) {
    const std::string folder = dir.Str();
    dir.Write("Assets.xml", "<assets/>");
    dir.Write("with space/na me.txt", "spaced");
    const std::string bom = "\xEF\xBB\xBF";
    // The mark takes 3 bytes and the word 6, which gives the 9 bytes expected below for a text of
    // 6 characters.
    dir.Write("marked.txt", bom + "marked");
    struct Case {
        std::string url;
        std::string text;
        std::size_t bytes;
    };
    // A file address loses its query and fragment and has %20 decoded, while a plain path is used
    // as it stands, spaces included.
    const Case cases[] = {
        {folder + "/Assets.xml", "<assets/>", 9},
        {"file://" + folder + "/Assets.xml", "<assets/>", 9},
        {"FILE://localhost" + folder + "/Assets.xml", "<assets/>", 9},
        {"file://" + folder + "/Assets.xml?version=3#top", "<assets/>", 9},
        {"file://" + folder + "/with%20space/na%20me.txt", "spaced", 6},
        {folder + "/with space/na me.txt", "spaced", 6},
        // The text drops a byte-order mark; the bytes are the file's, mark included.
        {folder + "/marked.txt", "marked", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = WebRequest::Get(c.url);
        request->Send();
        // Even a file on disk is not delivered during Send; the result arrives with the next
        // frame.
        EXPECT_FALSE(request->IsDone());
        Step();
        ASSERT_TRUE(request->IsDone());
        EXPECT_EQ(request->Result(), Outcome::Success);
        EXPECT_EQ(request->Error(), "");
        EXPECT_EQ(request->Text(), c.text);
        EXPECT_EQ(request->Bytes().size(), c.bytes);
    }
}

TEST_F(WebRequests, MissingFilesFailCleanly) {
    const std::string folder = dir.Str();
    dir.Write("sub/present.txt", "x");
    // sub/present.txt does exist, so the entry with %00 would be served if the name were cut at
    // the decoded zero byte.
    const std::string cases[] = {
        folder + "/absent.txt",
        "file://" + folder + "/absent.txt",
        folder + "/sub",  // a folder is not a file
        "file://" + folder + "/sub/present.txt%00.png",
        "",
    };
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        request->Send();
        Step();
        ASSERT_TRUE(request->IsDone());
        // The same outcome as for a network address; only the error text tells the two apart.
        EXPECT_EQ(request->Result(), Outcome::ConnectionError);
        EXPECT_EQ(request->Error(), "file not found");
        EXPECT_EQ(request->Text(), "");
        EXPECT_TRUE(request->Bytes().empty());
    }
}

TEST_F(WebRequests, ARoutineAwaitingARequestResumesAfterItCompletes) {
    dir.Write("data.txt", "served");
    const std::string cases[] = {(dir.Path() / "data.txt").string(), "http://127.0.0.1:9/never"};
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<RequestWaiter>();
        waiter->request = WebRequest::Get(url);
        // Moves past frame 0, so that the frame of sending cannot be confused with the starting
        // value of resumedAt.
        Step();
        const int sentAt = engine::Time::FrameCount();
        waiter->StartRoutine(waiter->Fetch());
        // The routine has run as far as its co_await and is suspended there.
        EXPECT_EQ(waiter->resumedAt, 0);
        Step(3);
        EXPECT_GT(waiter->resumedAt, sentAt);
        EXPECT_TRUE(waiter->doneWhenResumed);
        // A failed request wakes the routine just as a successful one does, only with empty text.
        EXPECT_EQ(waiter->text, waiter->request->Result() == Outcome::Success ? "served" : "");
    }
}

TEST_F(WebRequests, DisposingARequestInFlightStillCompletesIt) {
    dir.Write("data.txt", "served");
    auto* waiter = engine::GameObject::Create("Waiter")->AddComponent<RequestWaiter>();
    waiter->request = WebRequest::Get((dir.Path() / "data.txt").string());
    waiter->StartRoutine(waiter->Fetch());
    // The routine is already waiting at this point. It must still be woken, and although the file
    // exists, the disposed request gives an error and no text.
    waiter->request->Dispose();
    Step(3);
    EXPECT_TRUE(waiter->doneWhenResumed);
    EXPECT_EQ(waiter->request->Result(), Outcome::ConnectionError);
    EXPECT_EQ(waiter->request->Error(), "request disposed");
    EXPECT_EQ(waiter->text, "");
}

TEST_F(WebRequests, SendingTwiceGivesTheSameOperationAndAResetForgetsRequestsInFlight) {
    auto request = WebRequest::Get("http://127.0.0.1:9/x");
    auto first = request->Send();
    // A second Send joins the request already under way, so only one is pending.
    EXPECT_EQ(request->Send(), first);
    EXPECT_EQ(WebRequest::PendingCount(), 1u);
    engine::Engine::ResetForTests();
    EXPECT_EQ(WebRequest::PendingCount(), 0u);
    Step(2);
    // The reset drops the request without completing it, so it stays unfinished however many
    // frames follow.
    EXPECT_FALSE(request->IsDone());
}

} // namespace
