// A Java string made from game text (UTF-8), a local reference deleted when it goes out of scope.
#pragma once

#include <jni.h>

#include <string>

#include "platform/jni/JniString.h"

class JavaText {
public:
    JavaText(JNIEnv* env, const std::string& text) : _env(env), _text(engine::jni::newString(env, text)) {}
    ~JavaText() {
        if (_text) _env->DeleteLocalRef(_text);
    }
    JavaText(const JavaText&) = delete;
    JavaText& operator=(const JavaText&) = delete;

    jstring get() const { return _text; }

private:
    JNIEnv* _env;
    jstring _text;
};
