// Requests as outsiders send them: a Host header that names another site (a web page
// whose name was rebound to 127.0.0.1), form bodies of every shape, and bodies around the
// one size limit the server states.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include "gameserver/http/form_body.h"
#include "gameserver/rules.h"
#include "server_fixture.h"
#include "shared/loopback_host.h"

namespace ServerTest {
namespace {

using GameServer::Rules::kMaxBodyBytes;

// One raw exchange on a fresh connection, so the headers are exactly the ones given.
// Answers the status code and the body (0 and empty when no reply came).
std::pair<int, std::string> RawPost(int port, const std::string& headers, const std::string& body) {
  // A plain socket adds no Host line of its own, which an HTTP client library would normally fill
  // in, so a request with no Host at all can be sent too.
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return {0, ""};
  }
  // The caller's headers are spliced in as they stand, so each must end in CRLF, and an empty
  // string adds none. Content-Length is counted from the real body, which lets the size tests
  // trust it. "Connection: close" asks the server to end the connection after its answer, and the
  // read loop below relies on that to finish early.
  std::string request = "POST /api/session/getNewToken HTTP/1.1\r\n" + headers +
                        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  (void)::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
  // The result of the send is ignored: a server may refuse and close before taking the whole body,
  // and the reply alone decides what is reported. MSG_NOSIGNAL keeps such a close from ending the
  // test program with SIGPIPE.
  std::string reply;
  char buffer[4096];
  for (;;) {
    // The five seconds apply to each wait, not to the whole exchange. On a timeout the loop ends
    // and whatever has arrived is judged below.
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 5000) <= 0) break;
    ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    reply.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  // The prefix is nine characters long, so atoi starts at the code and stops at the space after
  // it: "HTTP/1.1 403 Forbidden" gives 403. The body starts four bytes past the first blank line
  // and is returned as it came over the wire.
  if (reply.rfind("HTTP/1.1 ", 0) != 0) return {0, ""};
  size_t bodyStart = reply.find("\r\n\r\n");
  return {std::atoi(reply.c_str() + 9), bodyStart == std::string::npos ? "" : reply.substr(bodyStart + 4)};
}

class OutsideRequests : public ServerFixture {
 protected:
  // Counts people only, leaving out the computer players. This is how the tests tell whether a
  // refused request still created an account.
  int64_t Users() { return CountRows("SELECT COUNT(*) FROM users WHERE is_computer = ?", 0); }
};

TEST(HostHeader, OnlyLoopbackNamesAndAddresses) {
  struct Case {
    const char* host;
    bool loopback;
  };
  const Case cases[] = {
      {"127.0.0.1:8765", true},
      {"127.0.0.1", true},
      {"127.45.6.7:1", true},
      {"localhost:8765", true},
      {"LocalHost", true},
      {"[::1]:8765", true},
      {"[::1]", true},
      {"", false},
      {"evil.example", false},
      {"evil.example:8765", false},
      {"127.0.0.1.evil.example", false},
      {"localhost.evil.example:8765", false},
      {"0.0.0.0:8765", false},
      {"192.168.1.20:8765", false},
      {"[::2]:8765", false},
      {"[::1", false},
      {"127.0.0.1:", false},
      {"127.0.0.1:http", false},
      {"127.0.0.1:8765:1", false},
      {"1270.0.0.1", false},
      {"127.0.0.256", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsLoopbackHostHeader(c.host), c.loopback) << "Host: " << c.host;
}

TEST_F(OutsideRequests, AForeignHostIsRefusedWithAPlainErrorAndChangesNothing) {
  const std::string body = "name=Rebound+Roster&appVersion=1&platform=web";
  const std::string port = std::to_string(Port());
  // Two refusals are tried: a foreign name with the right port, and no Host line at all. A missing
  // header must not count as local.
  for (const std::string& headers : {"Host: attacker.example:" + port + "\r\n", std::string()}) {
    SCOPED_TRACE(headers.empty() ? "no Host header" : headers);
    auto [status, text] = RawPost(Port(), headers, body);
    EXPECT_EQ(status, 403);
    // The whole text is compared, so the refused host name must not be echoed back in it.
    EXPECT_EQ(text, "This server answers only requests addressed to this machine (localhost or 127.0.0.1).\n");
  }
  EXPECT_EQ(Users(), 0);
  // The same request addressed to the machine itself is served.
  auto [status, text] = RawPost(Port(), "Host: localhost:" + port + "\r\n", body);
  // The form is the one refused above, so the 403 came from the Host line and not from the fields.
  EXPECT_EQ(status, 200);
  EXPECT_NE(text.find("\"status\":0"), std::string::npos) << text;
  EXPECT_EQ(Users(), 1);
}

TEST_F(OutsideRequests, TheBodyLimitIsTheOneTheServerStates) {
  const std::string host = "Host: 127.0.0.1:" + std::to_string(Port()) + "\r\n";
  // A form padded with an unknown field to an exact size.
  auto sized = [](size_t bytes, const std::string& name) {
    // The padding is a size_t subtraction, so bytes must be at least the length of the form before
    // it, or the count wraps to a huge number. With the name "At+The+Limit" that form is 52 bytes,
    // so a size of 1000 would add 948 letters.
    std::string form = "name=" + name + "&appVersion=1&platform=android&pad=";
    form += std::string(bytes - form.size(), 'p');
    return form;
  };
  // The limit is inclusive: a body of exactly kMaxBodyBytes is served.
  auto [atLimit, atLimitText] = RawPost(Port(), host, sized(kMaxBodyBytes, "At+The+Limit"));
  EXPECT_EQ(atLimit, 200);
  EXPECT_NE(atLimitText.find("\"status\":0"), std::string::npos) << atLimitText.substr(0, 200);
  auto [midway, midwayText] = RawPost(Port(), host, sized(kMaxBodyBytes / 2 + 1000, "Half+Way"));
  EXPECT_EQ(midway, 200);
  EXPECT_NE(midwayText.find("\"status\":0"), std::string::npos) << midwayText.substr(0, 200);
  EXPECT_EQ(Users(), 2);
  // One byte more: refused whole, or the connection closed before the reply is read.
  auto [over, overText] = RawPost(Port(), host, sized(kMaxBodyBytes + 1, "Over+The+Limit"));
  // RawPost answers 0 when no reply could be read, so both outcomes pass here. The user count
  // after it is what proves the request was not carried out.
  EXPECT_TRUE(over == 413 || over == 0) << over << " " << overText.substr(0, 200);
  EXPECT_EQ(Users(), 2);
}

TEST(FormBody, IsReadByTheFormRules) {
  using Fields = std::multimap<std::string, std::string>;
  struct Case {
    const char* body;
    bool ok;
    Fields fields;
  };
  // Fields split at "&" and then at the first "=", so a value may hold more of them. Empty pieces
  // vanish, but an empty name or a missing "=" is kept with an empty string. Repeated names stay
  // in order, and hex digits may be of either case. The zero byte needs an explicit length of 5,
  // since a C string would end at it. A "%" without two hex digits, in a name or a value, refuses
  // the whole body.
  const Case cases[] = {
      {"", true, {}},
      {"a=1&b=2", true, {{"a", "1"}, {"b", "2"}}},
      {"name=Big+Ben%21&x=%e2%9c%93", true, {{"name", "Big Ben!"}, {"x", "\xe2\x9c\x93"}}},
      {"a=1&&b=&=v&flag", true, {{"a", "1"}, {"b", ""}, {"", "v"}, {"flag", ""}}},
      {"a=1=2", true, {{"a", "1=2"}}},
      {"k=one&k=two", true, {{"k", "one"}, {"k", "two"}}},
      {"zero=%00byte", true, {{"zero", std::string("\0byte", 5)}}},
      {"a=%", false, {}},
      {"a=%4", false, {}},
      {"a=%zz", false, {}},
      {"%g0=1", false, {}},
      {"good=1&bad=%", false, {}},
  };
  for (const Case& c : cases) {
    Fields fields;
    EXPECT_EQ(GameServer::ParseFormBody(c.body, fields), c.ok) << c.body;
    if (c.ok) {
      // Compared only on success, so what a refused body leaves in the map is not pinned down
      // here.
      EXPECT_EQ(fields, c.fields) << c.body;
    }
  }
}

TEST_F(OutsideRequests, ABodyThatIsNotAFormIsRefused) {
  // The "&" comes where the second hex digit of "%2" should be, so the escape is broken although
  // the other fields are fine.
  auto [status, text] =
      RawPost(Port(), "Host: 127.0.0.1:" + std::to_string(Port()) + "\r\n", "name=Half%2&appVersion=1&platform=a");
  EXPECT_EQ(status, 400);
  EXPECT_NE(text.find("The form could not be read."), std::string::npos) << text;
  EXPECT_EQ(Users(), 0);
}

}  // namespace
}  // namespace ServerTest
