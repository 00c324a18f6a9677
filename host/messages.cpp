/*
 * Keeps a first-in, first-out list that setMessage fills and getMessage drains, each call under
 * one mutex.
 */
#include "host/messages.h"

#include "state/player_state.h"

std::mutex g_MsgLock;
std::list<std::array<std::int8_t, 2>> msgList;

void setMessage(std::int8_t kind, std::int8_t value) {
    std::lock_guard<std::mutex> lock(g_MsgLock);
    msgList.push_back({kind, value});
}

void getMessage() {
    // Kind 0 tells the caller that the queue was empty; ex_cMsg[1] then keeps its old value.
    ex_cMsg[0] = 0;
    std::lock_guard<std::mutex> lock(g_MsgLock);
    if (!msgList.empty()) {
        ex_cMsg[0] = msgList.front()[0];
        ex_cMsg[1] = msgList.front()[1];
        msgList.pop_front();
    }
}

int getMessageCount() {
    std::lock_guard<std::mutex> lock(g_MsgLock);
    return static_cast<int>(msgList.size());
}

void clearMessages() {
    std::lock_guard<std::mutex> lock(g_MsgLock);
    msgList.clear();
}
