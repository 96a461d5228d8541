//@sandbox
import QtQuick 2.15
import Curl.InterfaceRecv 1.0
import Globle.Param 1.0

// Requests still running when a file's tests end use the file's objects: every file's root lets
// them end as its tests end, and the runner fails the file if one still runs as its objects go.
ScaledTestCase {
    name: "RequestsAtTeardown"
    GlobleParam { id: globleParam }
    CurlInterfaceRecv { id: curlRecv }

    function test_requestsLeftRunning() {
        sandbox.attach(curlRecv)
        globleParam.nIsLogin = 1
        verify(sandbox.script(JSON.stringify({ "route": "/api/client/get_device_list", "mode": "body",
                                               "body": "{\"code\":0,\"data\":[]}", "delay_ms": 1000 })))
        for (var i = 0; i < 3; ++i)
            curlRecv.pushGetDeviceList(0)
    }
}
