#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <mutex>

// The host message queue: two-byte messages (kind, value) appended by the host on any thread and taken one at a
// time by the frame thread. Every operation holds g_MsgLock for the list operation only.

inline constexpr std::int8_t kMsgSignIn = 103; // value 1 signed in, anything else signed out

extern std::mutex g_MsgLock;
extern std::list<std::array<std::int8_t, 2>> msgList; // guarded by g_MsgLock

void setMessage(std::int8_t kind, std::int8_t value);
// ex_cMsg[0] = 0; then the first queued message, if any, is removed into ex_cMsg.
void getMessage();
int getMessageCount();
void clearMessages();
