// What a test on a Java virtual machine may ask of the game it drives through LumaroNative, the same views
// the desktop harness has of it:
//   com.velstra.lumaro.LumaroProbe.nativeDump()   the dump of the game's state as JSON text
//   com.velstra.lumaro.LumaroProbe.nativeScene()  the class name of the screen in front ("" when none)
// Both read the frame thread's state: they are called on the thread that runs the frames, between two frames.
// A phone's host never declares LumaroProbe, so they stay unused there.

#include "android/jni/jni_values.h"
#include "app/scene_flow.h"
#include "app/screen_info.h"
#include "app/state_dump.h"

#include <jni.h>
#include <json/writer.h>

extern "C" {

JNIEXPORT jstring JNICALL Java_com_velstra_lumaro_LumaroProbe_nativeDump(JNIEnv* env, jclass) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    return jni_new_text(env, Json::writeString(builder, dump_game_state()));
}

JNIEXPORT jstring JNICALL Java_com_velstra_lumaro_LumaroProbe_nativeScene(JNIEnv* env, jclass) {
    const ScreenInfo* screen = running_screen_info();
    return jni_new_text(env, screen != nullptr ? screen->screenName() : "");
}

} // extern "C"
