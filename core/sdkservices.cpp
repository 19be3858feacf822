/*
 * Gives the service interfaces their destructors and holds the process-wide factory table.
 */
#include "sdkservices.h"

AudioOutput::~AudioOutput() = default;
RecordEngine::~RecordEngine() = default;
PtzCommandObject::~PtzCommandObject() = default;

SdkServiceFactories &sdkServiceFactories()
{
    static SdkServiceFactories factories;
    return factories;
}
