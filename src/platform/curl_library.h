#pragma once
// libcurl is opened when the program first needs it, not by the loader at
// the program's start. Linked in, it and the thirty-odd libraries it pulls in
// (TLS, HTTP/2, LDAP, Kerberos, ...) are loaded and bound before main runs,
// and every library opened later (the GL driver) looks its symbols up past
// them all: together about a tenth of the time to the first frame. Opened
// here with its own symbol scope, it costs nothing until used: the web
// client opens it on a thread of its own once it has a request to send,
// and sends the requests once it is open, so no frame waits for it.
//
// Only the platform layer's web code includes curl_api.h, which says which
// of libcurl's functions it calls.
#include <string>

struct CurlApi;

namespace CurlLibrary {
// Starts opening libcurl on a thread of its own; later calls do nothing.
void LoadInBackground();

enum class Status { NotLoaded, Loading, Ready, Failed };
// Where the library is, without waiting.
Status Check();

// libcurl's functions, opened and initialised (curl_global_init) once: waits
// for a load under way, or loads it now. Null when libcurl cannot be opened,
// with the reason in `error` when given.
const CurlApi* Get(std::string* error = nullptr);
}  // namespace CurlLibrary
