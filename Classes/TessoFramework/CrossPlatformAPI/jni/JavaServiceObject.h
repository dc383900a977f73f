// The application-side object a bridge registered, with the registration steps every bridge shares:
// keep the machine, take global references to the object and its class, look the methods up in a
// fixed order and stop at the first one missing.
#pragma once

#include <jni.h>

#include <vector>

// One method a bridge looks up; `slot` receives its id, `missingLine` is logged when it is absent.
struct JavaMethodSpec {
    jmethodID* slot;
    const char* name;
    const char* signature;
    const char* missingLine;
};

class JavaServiceObject {
public:
    // Hands env to JNIHelper, then replaces the references by global ones to `object` and its class.
    // Logs `noClassLine` or `noObjectLine` and answers false when either is missing.
    bool bind(JNIEnv* env, jobject object, const char* noClassLine, const char* noObjectLine);
    // Clears every slot, then fills them in order on the bound class; stops at the first missing
    // method with its line, leaving the ones found before it set. A later registration never keeps
    // an id of an earlier object's class.
    bool bindMethods(JNIEnv* env, const std::vector<JavaMethodSpec>& methods);
    // Drops both references.
    void release();

    jclass javaClass() const { return _javaClass; }
    jobject javaObject() const { return _javaObject; }

private:
    jclass _javaClass = nullptr;
    jobject _javaObject = nullptr;
};
