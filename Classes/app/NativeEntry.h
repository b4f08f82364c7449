// The functions through which the app's Java part enters the game.
#pragma once

#include "engine/service/JavaBridge.h"

extern "C" {

jint JNI_OnLoad(JavaVM* vm, void* reserved);

// The drawing surface exists: the first time, this launches the game.
void Java_com_Lumo_Lumo_LumoRenderer_nativeInit(JNIEnv* env, jobject renderer, jint width, jint height);

// A purchase in the store has gone through.
void Java_com_Lumo_Lumo_Lumo_buySuccess(JNIEnv* env, jobject activity, jstring productId, jstring transactionId);
}
