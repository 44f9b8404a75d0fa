<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Battle</name>
    <message>
        <source>%1が現れた</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>どうしますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>攻撃対象を選択してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は%2に攻撃！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1に%2ダメージを与えた</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は死んだ・・・</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1に、%2ダメージ！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は%2の攻撃をかわした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の%2で、%3のダメージ。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1はこの世を去りました・・・</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モンスターは全滅した・・・</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は%2ゴールドを得た</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1はこれ以上レベルが上がらない！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は%2経験値を得た</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1はレベルが上がった！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お食事券を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>至高の魔道具を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神剣[闇の殺戮者]を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は逃げ出した！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逃げられなかった・・・</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>どのアイテムを使用しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイテムがありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1のＨＰが全回復した</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1のＭＰが全回復した</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1のＨＰが%2回復した</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1のＭＰが%2回復した</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>説得対象を選択してください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モンスターの攻撃！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モンスターは全滅した</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1のオーバーブレイクは、%2上昇した</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1のＭＰは%2回復した</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は説得できません！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は説得されなかった・・・</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は今までの精神体を解放し、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の精神体をとりこんだ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は、%2を会得した。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は、%2を試してみた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は、%2を放った！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は、ＨＰが%2回復した。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は何もできなかった。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BattleForm</name>
    <message>
        <source>戦闘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用アイテム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回復薬（小）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回復薬（中）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回復薬（大）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔法薬（小）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔法薬（中）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔法薬（大）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スキル発動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オーバーブレイク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ユーザードラッグエリア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スキルコマンド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エレメント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剣（スキル）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盾（スキル）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パンチ（スキル）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キック（スキル）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フェイント（スキル）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>属性火（魔力）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>属性水（魔力）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>属性風（魔力）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>属性土（魔力）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ユーザードロップエリア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>特殊コマンドエリア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通常攻撃</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ためる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戦闘離脱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>説得</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dungeon</name>
    <message>
        <source>「巫女のお守り」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「盗賊の指輪」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「占い師の水晶」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「金塊」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「魔界の金属」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「魔族の羽」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「豪傑の腕輪」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「呪紋師の巻物」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「湧き出る小瓶」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「悪魔の翼」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「悪魔の腕」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「悪魔の足」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「悪魔の目玉」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「悪魔の皮膚」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「悪魔の角」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「魔都の瓦礫」を手に入れた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>床になにかある！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宝箱を発見！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>気のせいだった・・・</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>だが、すでにアイテムはなかった・・・</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>看板・・・・・</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「レストラン」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「食べすぎないこと。」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「下級悪魔立ち入り禁止」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「高位悪魔のみ立ち入りを許可」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「注意！即刻処分致します。」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「許可のない者、立ち入り禁止！」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「破ったものは魔界へ強制返還！」</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>食堂の番人の死体が転がっている・・・。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受付カウンターらしき所に、何者かが立っている。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一瞬不思議そうにこちらを見たが、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やはり、襲い掛かってきた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リッチの死体が転がっている・・・。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>即刻処分されそうだ。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔方陣の描いある床の上で、何者かが儀式のような</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>何かをしている・・・。呪紋師の一族の汚名である、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「ゾーマ・クライン」である。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扉を開けました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モンスターと遭遇した！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カーソルキーで移動します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>町に戻る前に内容保存をお勧めします！階段をのぼりますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>階段をくだりますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地下 %1 階</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DungeonForm</name>
    <message>
        <source>魔都～ゾーマ・クラインの居城</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 魔都～ゾーマ・クラインの居城</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地下 1 階</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステータス画面を開きます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存してゲームを終了します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>決定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventItem</name>
    <message>
        <source>精霊の石版（水の紋）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精霊の鍵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精霊の血判状</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精霊の石版（火の紋）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人狩りの刀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精霊の石版（風の紋）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>首狩りの鎌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精霊の石版（土の紋）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盗賊頭のペンダント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大蛇のうろこ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剣士の勲章</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>換金所の鍵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>焔のまがだま</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>要塞の鍵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お食事券</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>巫女のお守り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盗賊の指輪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>占い師の水晶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金塊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔界の金属</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔族の羽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>豪傑の腕輪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>呪紋師の巻物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>湧き出る小瓶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>悪魔の翼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>悪魔の腕</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>悪魔の足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>悪魔の目玉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>悪魔の皮膚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>悪魔の角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>至高の魔道具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔都の瓦礫</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神剣[闇の殺戮者]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemsForm</name>
    <message>
        <source>アイテム表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回復薬</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔法薬</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＨＰを約１０回復</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＨＰを約５０回復</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＨＰを全回復</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＭＰを約１０回復</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＭＰを約５０回復</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＭＰを全回復</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回復薬、魔法薬のアイコンをクリックするとそのアイテムを使用します。アイコンの横の数字はそのアイテムの個数です。&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;イベントアイテムをコンプリートするとなにかいい事があるかも！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戻る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>イベントアイテム</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Monster</name>
    <message>
        <source>食堂の番人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した村人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した村娘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した巫女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱したメイド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した町娘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した格闘家</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した格闘女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した戦士</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切れたメイド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>死の鳥</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔狼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リッチ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サッキュバス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ソードダンサー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下級悪魔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火の悪魔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>岩に潜む悪魔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>堕落した下級天使</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔界の植物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔槍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔都の亡霊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冥界の扉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キメラ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>悪魔の植物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>闇の忍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>死神</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大鬼</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔界の兵士</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デビルキメラ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デュラハン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>死神の長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>堕落した天使</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>土の悪魔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔界の竜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冥府の大猿</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ソウルイーター</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暗黒魔道師</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魂の輪廻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔界の使者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔獣王</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冥府の魚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ぬえ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔界の騎士</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔界の赤龍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔界の風</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ゾーマ・クライン</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonsterAttack</name>
    <message>
        <source>大きな鎖鎌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体当たり</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お祈り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パンチ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キック</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>安物の刀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ひっかき</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>くちばし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>噛みつき</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暗黒の波動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>するどい爪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剣の舞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔法の弾丸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火炎魔法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>岩のつぶて</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>風魔法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>疾走の突き</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不思議な力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大鎌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大剣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>するどい蹴り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>漆黒の槍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スウィング</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>闇のブレス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>漆黒の鎌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>闇の波動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大斧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>闇の大剣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ダークブレス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神速の爪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神剣[闇の殺戮者]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpeningForm</name>
    <message>
        <source>オープニング</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&#x3000;とうとう、あなたの耳に背徳者ゾーマ・クラインの情報が入ってきました。彼は、闇の地下迷宮にて悪魔召喚の儀式を行い、魔都を建国しようとしているらしい。これ以上、呪紋師の一族の名を汚されないうちに、あなたはさっそく出発の準備に取り掛かった。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次へ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>性別 ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レベル：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＨＰ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＭＰ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性別 : 男</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性別 : 女</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordForm</name>
    <message>
        <source>パスワード表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>イベントアイテム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>達成度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイテム回収</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ランク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スキル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パスワード「kaldrenstargate」</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Place</name>
    <message>
        <source>盗賊団のアジト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ブリンダル要塞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔都</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精霊の洞窟</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <source>保存データ（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1はファイルではなくフォルダです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1はファイルではなく名前付きパイプです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1はファイルではなくデバイスです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1はファイルではなくソケットです。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1は普通のファイルではありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1が見つかりません。シナリオ３のクリアデータをフォルダ（%2）に移動してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1を開けません（読み取りの権限がありません）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1を開けません（シンボリックリンクが循環しています）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1を開けません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1を読み込めません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1が大きすぎます（1MBを超えています）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1を書き込めませんでした。ディスクの空きと書き込み権限を確かめてください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1が途中で終わっています（%2行目）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の%2行目に余分な値があります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の%2行目に数値でない値があります。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の%2行目の値が範囲外です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1に名前の行（%2行目）がありません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の%2行目の名前が引用符（&quot;）で正しく囲まれていません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1の%2行目の名前がShift_JISの文字として読めません。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScenarioEndForm</name>
    <message>
        <source>シナリオ終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>「ＫＡＬＤＲＥＮ」シリーズはこれで終了しました。ここまでプレイしていただいて本当にありがとうございました。ユーザー様のプレイ環境によりパスワードが表示されますので、メモをとっていただけると幸いです。次回作に使用する予定です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次へ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>腕   力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>知   力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>敏捷値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体   力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔   力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>洞察力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精神力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>集中力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魅   力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>：&#x3000;%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＧＯＬＤ：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>経験値：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＧＯＬＤ：000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武器攻撃力&#x3000;：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>能力値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>：&#x3000;0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戦闘能力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精霊力</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Skill</name>
    <message>
        <source>剣技・霞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>みだれ斬り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>みだれ打ち</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>みだれ蹴り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>掌技・朔夜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蹴技・皐月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイアーボール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイスジャベリン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ウィンドカッター</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ストーンクラッシュ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精霊の鉄槌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>インペリアルブレード</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ミラーヴァルキリー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ドラゴンファング</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フレイムバースト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイスレイン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ドラゴンウィング</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アースシェイク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精霊の歌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディメンショングラビティ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkillListForm</name>
    <message>
        <source>スキル表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>組み合わせ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スキル名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＭＰ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剣技・霞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>みだれ斬り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>みだれ打ち</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>みだれ蹴り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>掌技・朔夜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蹴技・皐月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイアーボール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイスジャベリン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ウィンドカッター</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ストーンクラッシュ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精霊の歌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精霊の鉄槌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>インペリアルブレード</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ミラーヴァルキリー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ドラゴンファング</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>77</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フレイムバースト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイスレイン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ドラゴンウイング</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アースシェイク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ディメンショングラビティ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>88</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戻る</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spirit</name>
    <message>
        <source>ウィルオーウィスプ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>慈悲のあらわれ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>情熱のあらわれ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精神のあらわれ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ニンフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盗賊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>殺戮者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盾に隠れた盗賊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>堕落した剣士</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>堕落した僧侶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>堕落した戦士</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>堕落した魔術師</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用心棒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>闇に潜む盗賊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ペンギンちゃん</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>リザードマン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔水の岩の精</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔水の精</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した村人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した村娘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した巫女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱したメイド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した町娘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した格闘家</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した格闘女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>混乱した戦士</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切れたメイド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サッキュバス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ソードダンサー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下級悪魔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火の悪魔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>岩に潜む悪魔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>堕落した下級天使</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>悪魔の植物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>闇の忍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔界の兵士</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デビルキメラ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>堕落した天使</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpiritForm</name>
    <message>
        <source>精神体ステータス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精神体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出現場所</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戦闘付加値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>攻撃力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>防御力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>敏捷値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精神力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魅力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精神体は一固体しか取り込めません。したがって、新たに精神体を取り込むと、もともと居た精神体は解放されてしまいます。精神体は、戦闘中に説得を成功させると、取り込むことができます。なお、精神体の持つ戦闘付加値は、戦闘中のみ付加される能力です。戦闘付加値は、寺院でも上昇させることができます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戻る</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StaffForm</name>
    <message>
        <source>スタッフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KALDREN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>製作・企画</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星砂工房（KALDREN 開発チーム）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プログラマー ・ 背景グラフィック ・ イベントグラフィック</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星砂工房 プログラム班 ／ 画像班</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テストプレイ ・ アドバイザー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星砂工房 テスト班</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スペシャルサンクス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モンスター・キャラクターグラフィック：星砂工房 画像班（自作SVG、assets フォルダ）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日本語フォント：IPAフォント&#x3000;https://moji.or.jp/ipafont/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面部品：Qt&#x3000;https://www.qt.io/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>そして、シリーズを最後まで遊んでくださった皆様へ。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイトルへ戻る</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>戦闘能力のアイコンをクリックするとアイコンの意味が表示されます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剣を使っての攻撃力です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本防御力です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体術・掌技の攻撃力です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体術・蹴技の攻撃力です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火の精霊力です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水の精霊力です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>風の精霊力です。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>土の精霊力です。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusForm</name>
    <message>
        <source>ステータス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スキル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精神体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アイテム</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>戻る</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>保存データが一致しません！。シナリオ３のクリアデータを同一フォルダに移動してください。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ほかの場所から取り込む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>見本のキャラクターで始める</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やめる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シナリオ３のクリアデータを別の場所から取り込むか、見本のキャラクターで始めることができます。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取り込む保存データ（qz_data）を選んでください</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャラクターの新規作成は、シナリオ１「灰の旅人」で作成してください。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleForm</name>
    <message>
        <source>KALDREN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星砂の門</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>～シナリオ４～</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２００２製作</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Town</name>
    <message>
        <source>ＧＯＬＤ:%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宿屋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>５０GOLDになりますよ。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>お金ないのでおいだされた！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1のＨＰとＭＰは全回復した！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>いらっしゃいませ。何を買っていかれますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>道具屋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>寺院に寄付をしてくれるのかのぉ？１回１００ＧＯＬＤじゃよ。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>寄付金がたりないようじゃのぉ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>祈っておいてやったぞい。まだまだ寄付は受付中じゃよ。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TownForm</name>
    <message>
        <source>エルサーナ城下町</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宿屋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>道具屋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>寺院</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔都へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存して終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＨＰを１０前後回復</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１０Ｇ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＨＰを５０前後回復</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１００Ｇ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＨＰを全回復</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>３００Ｇ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＭＰを１０前後回復</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２０Ｇ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＭＰを５０前後回復</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１５０Ｇ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ＭＰを全回復</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>４５０Ｇ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>寝る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１００&#x3000;ＧＯＬＤを寄付</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOLD：000</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionForm</name>
    <message>
        <source>バージョン情報</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KALDREN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１．０</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>～ シナリオ４ ： 星砂の門 ～</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SINCE  2002</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>製作：星砂工房（KALDREN 開発チーム）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次に開く画面から日本語で表示します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次に開く画面から英語で表示します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Weapon</name>
    <message>
        <source>くすんで</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>錆びにうもれた</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>見えない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暗闇の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暗黒の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>漆黒の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大いなる闇に棲む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大空の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天空の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天使の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>美しき</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神の宿りし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大天使の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>意思をもつ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ありふれた</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白刃の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青白い</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>輝く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>血吸いの</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宝石のちりばめられた</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>飾り立てられた</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宝石細工の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>光輝く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神秘の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神々しき</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邪悪なる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大魔道の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刃こぼれの</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>護身用の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>愛用の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>豪華な</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剣士の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>騎士の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔法剣士の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔道の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>殺戮者の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暗殺者の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>狂戦士の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>勇者の</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>悪魔殺しの</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>竜殺しの</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>邪神殺しの</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神殺しの</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>短剣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小剣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>長剣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>両刃の剣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大剣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>殺人剣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔法剣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神剣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大精霊の剣</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粗末</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>普通</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>補強</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>頑丈</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完全</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>魔法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精霊</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2%3%4(%5)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
